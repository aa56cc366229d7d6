#pragma once

#include "foundation/prelude.h"
#include "foundation/timing/task_trigger.h"
#include "services/ads/ad_types.h"
#include "services/ads/thread_bridge.h"

namespace Core::Ads::MediationStack {

/// Shows one rewarded video at a time. It credits nothing: see AdDisplay.
class MediationRewardedVideo : public Component {
public:
    /// A video is loaded. Show does not check it.
    const IUpdatable<bool>& Ready() const { return _ready; }

    /// True when the video was watched to the end. Fails while another is playing.
    Task<bool> Show(AdReward reward);

private:
    /// Shared with the service's threads, which may still hold it when the component is gone.
    struct Mailboxes {
        ThreadBridge<bool> loaded;
        ThreadBridge<bool> finished;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Updatable<bool> _ready;
    TaskTrigger<bool> _shown;
    std::shared_ptr<Mailboxes> _mail = std::make_shared<Mailboxes>();
    std::vector<std::shared_ptr<void>> _handlers;
    bool _disposed = false;
};

} // namespace Core::Ads::MediationStack

using Core::Ads::MediationStack::MediationRewardedVideo;
