#pragma once

#include "foundation/prelude.h"
#include "foundation/timing/task_trigger.h"
#include "services/ads/ad_types.h"
#include "services/ads/thread_bridge.h"

class IDeviceId;

namespace Core::Ads::MediationStack {

/// Initialises the ad service.
class MediationInstance : public Component {
public:
    std::string _androidAppKey;
    std::string _iosAppKey;
    AdInitType _adTypes = AdInitType::RewardedVideo;

    const std::string& AppKey() const;

    /// True when the service reported no errors. Only its first report counts, so a failure is final.
    Task<bool> Init(std::shared_ptr<IDeviceId> deviceId, bool fullLogging);

private:
    using Report = ThreadBridge<std::vector<std::string>>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    TaskTrigger<bool> _initialized;
    /// Shared with the service's threads, which may still hold it when the component is gone.
    std::shared_ptr<Report> _report = std::make_shared<Report>();
    std::shared_ptr<void> _handler;
    bool _inited = false;
};

} // namespace Core::Ads::MediationStack

using Core::Ads::MediationStack::MediationInstance;
