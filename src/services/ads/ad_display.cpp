/*
 * Shows a rewarded video and judges success by the player's wallet, not merely by the video having
 * ended. Show checks readiness, lets Play choose what counts as credit for the kind of reward, and
 * sends an analytics event for each outcome. Readiness is worked out again whenever the video or
 * the wallet changes.
 */
#include "services/ads/ad_display.h"

#include "services/ads/mediation_rewarded_video.h"
#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"

namespace {

/// How long the server's credit may lag behind the end of the video.
constexpr int kCreditWaitMs = 2000;

} // namespace

AdDisplay::AdDisplay(Ref<MediationRewardedVideo> video, std::shared_ptr<LoginManager> login,
                     std::shared_ptr<GameAnalytics> analytics)
    : _video(std::move(video)), _login(std::move(login)), _analytics(std::move(analytics)) {
    _subs.push_back(_video->Ready().Subscribe(this, &AdDisplay::RefreshReady));
    _subs.push_back(_login->Wallet().Subscribe(this, &AdDisplay::RefreshReady));
}

bool AdDisplay::AdSkip() const {
    return _login->Wallet().Current().hiddenAd > 0;
}

Task<bool> AdDisplay::Show(AdSource source, AdReward reward) {
    if (!_ready.Current()) {
        _analytics->Send(AdFailedEvent(AdFailedEvent::Case::NotReady, source));
        co_return false;
    }
    if (!co_await Play(reward)) {
        _analytics->Send(AdFailedEvent(AdFailedEvent::Case::ShowFail, source));
        co_return false;
    }
    _analytics->Send(AdCompletedEvent(source));
    co_return true;
}

void AdDisplay::RefreshReady() {
    // A skip in the wallet makes this ready even with no video loaded.
    const bool ready = (IsVideoReady() && _login->Wallet().Exists()) || AdSkip();
    // The first value is always published, later ones only when they differ.
    if (!_ready.Exists() || _ready.Current() != ready) _ready.Update(ready);
}

bool AdDisplay::IsVideoReady() const {
    return _video && _video->Ready().Current();
}

Task<bool> AdDisplay::Play(AdReward reward) {
    // There is no credit to look for, so a video shown to its end is enough.
    if (reward == AdReward::Empty) co_return co_await PlayForCredit(reward, [] { return true; });
    if (reward == AdReward::ExposedOnly) {
        // Read before the video starts, so that any difference afterwards counts as the credit.
        const float before = _login->Wallet().Current().exposedAd;
        co_return co_await PlayForCredit(reward, [&] { return _login->Wallet().Current().exposedAd != before; });
    }
    if (AdSkip()) co_return true;
    // The wallet held no skip a moment ago, so finding one now means that the credit has arrived.
    co_return co_await PlayForCredit(AdReward::Default, [this] { return AdSkip(); });
}

Task<bool> AdDisplay::PlayForCredit(AdReward reward, std::function<bool()> credited) {
    // Checked again because a skip alone can make the display ready, and the other rewards still
    // need a real video.
    if (!IsVideoReady()) co_return false;
    if (!co_await _video->Show(reward)) co_return false;
    // Waits the full time once, and only if the credit is not there yet; the check below then
    // decides.
    if (!credited()) co_await Delay(kCreditWaitMs);
    co_return credited();
}
