#pragma once

#include "services/ads/mediation_rewarded_video.h"

namespace Emberfold {

BOOST_DEFINE_ENUM_CLASS(AdResult, Success, Canceled, Error)
using AdCallback = std::function<void(AdResult)>;

/// One source of rewarded videos.
class AdUnit : public Object {
public:
    virtual bool IsInited() const = 0;
    virtual void Init() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(AdCallback callback) = 0;
};

namespace Ads {

/// The main game's video service.
class MediationAdUnit final : public AdUnit {
public:
    explicit MediationAdUnit(Ref<MediationRewardedVideo> ad) : _ad(std::move(ad)) {}

    bool IsInited() const override { return true; }
    void Init() override {}
    bool IsReady() const override { return _ad && _ad->Ready().Current(); }
    void Show(AdCallback callback) override { Play(std::move(callback)).Detach(); }

private:
    Task<> Play(AdCallback callback);

    Ref<MediationRewardedVideo> _ad;
};

/// A network that the game is not connected to: every call throws.
class AltMediationAdUnit final : public AdUnit {
public:
    bool IsInited() const override { Refuse(); }
    void Init() override { Refuse(); }
    bool IsReady() const override { Refuse(); }
    void Show(AdCallback) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw InvalidOperationError("AltMediationAdUnit has no ad network behind it"); }
};

} // namespace Ads

/// Rewarded videos for the mini-game's windows.
namespace Ad {

void Init(Ref<MediationRewardedVideo> service);
std::shared_ptr<AdUnit> GetReadyUnit();
inline bool Ready() {
    return GetReadyUnit() != nullptr;
}

/// Raised at every request, whether or not a video is ready.
Signal<>& Showing();
/// Without a ready video the answer is Error, at once. Otherwise it may come after the caller's window has closed.
void Show(AdCallback callback);

} // namespace Ad

} // namespace Emberfold
