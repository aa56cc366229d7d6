#pragma once

#include "engine/platform/sdk/ad_mediation.h"
#include "engine/prelude.h"

namespace standins {

/// An ad network that always has a test video, and tells the game server of each one that earns a reward.
class TestAds final : public engine::AdMediation {
public:
    explicit TestAds(std::string callbackUrl) : _callbackUrl(std::move(callbackUrl)) {}

    std::string Name() const override { return "Test ads"; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void Initialize(const std::string& appKey, int adKinds) override;
    void Show(int adKind, const std::string& placement) override;

private:
    Task<> Play(std::string placement);
    Task<> ReportToServer(std::string placement);

    std::string _callbackUrl;
    std::string _userId;
};

} // namespace standins
