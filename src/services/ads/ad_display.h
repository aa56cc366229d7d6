#pragma once

#include "foundation/prelude.h"
#include "services/ads/ad_types.h"

class GameAnalytics;
class LoginManager;
namespace Core::Ads::MediationStack {
class MediationRewardedVideo;
}

/// How windows get an ad's reward. The client never pays it: the server credits an ad currency, which the feature then
/// spends with a request of its own.
class AdDisplay : public Object, public IDisposable {
public:
    AdDisplay(Ref<Core::Ads::MediationStack::MediationRewardedVideo> video, std::shared_ptr<LoginManager> login,
              std::shared_ptr<GameAnalytics> analytics);

    /// A reward can be had now.
    const IUpdatable<bool>& Ready() const { return _ready; }
    /// The credit of an earlier video is unspent, so the next default reward needs none.
    bool AdSkip() const;

    /// True when the reward is in the wallet. Fails while another video is playing.
    Task<bool> Show(AdSource source, AdReward reward = AdReward::Default);

    void Dispose() override { _subs.TryDispose(); }

private:
    void RefreshReady();
    bool IsVideoReady() const;
    Task<bool> Play(AdReward reward);
    Task<bool> PlayForCredit(AdReward reward, std::function<bool()> credited);

    Ref<Core::Ads::MediationStack::MediationRewardedVideo> _video;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<GameAnalytics> _analytics;
    Updatable<bool> _ready;
    Subscriptions _subs;
};
