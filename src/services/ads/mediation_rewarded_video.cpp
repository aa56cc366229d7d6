/*
 * Plays a rewarded video and turns the SDK's events into an awaited result. The listeners only
 * fill mailboxes; OnUpdate empties them on the component's side, where it changes `_ready` and
 * completes the wait begun in Show. A failed show is therefore a false result, while a call at the
 * wrong time throws.
 */
#include "services/ads/mediation_rewarded_video.h"

#include "engine/platform/sdk/ad_mediation.h"

namespace Core::Ads::MediationStack {
namespace {

using Logger = Log<MediationRewardedVideo>;

std::string PlacementOf(AdReward reward) {
    switch (reward) {
        case AdReward::ExposedOnly: return "rewardedVideoOnlyExposed";
        case AdReward::Empty: return "rewardedVideoNoReward";
        default: return "";
    }
}

} // namespace

Task<bool> MediationRewardedVideo::Show(AdReward reward) {
    if (_disposed) throw InvalidOperationError("MediationRewardedVideo Already disposed");
    if (_shown.Waiting()) throw InvalidOperationError("MediationRewardedVideo Cannot show ads parallel");

    constexpr int kAdKind = static_cast<int>(AdShowType::RewardedVideo);
    _ready.Update(false);
    Logger::Info(Format("Show ad type {0}, {1}", kAdKind, reward));
    engine::Sdk<engine::AdMediation>().Show(kAdKind, PlacementOf(reward));
    // Resetting after the SDK call loses no result, because results stay in the mailbox until
    // OnUpdate takes them.
    co_return co_await _shown.Reset().Wait();
}

void MediationRewardedVideo::OnCreate() {
    auto& ads = engine::Sdk<engine::AdMediation>();
    _handlers = {ads.loaded.Listen([mail = _mail] { mail->loaded.Set(true); }),
                 ads.finished.Listen([mail = _mail] { mail->finished.Set(true); }),
                 ads.showFailed.Listen([mail = _mail] { mail->finished.Set(false); })};
}

void MediationRewardedVideo::OnUpdate() {
    // Loaded is handled before finished: completing the wait below may start the next Show, which
    // clears `_ready`, and an older loaded event handled after that would set it again.
    if (const auto loaded = _mail->loaded.Get()) {
        *loaded ? Logger::Info("OnRewardedVideoLoaded") : Logger::Error("OnRewardedVideoLoaded failed");
        if (*loaded && !_ready.Current()) _ready.Update(true);
    }
    if (const auto watched = _mail->finished.Get()) {
        if (!*watched) Logger::Error("OnRewardedVideoShowFailed");
        // Show resets the latch rather than this, since the waiter may already be showing the next video.
        _shown.Set(*watched);
    }
}

void MediationRewardedVideo::OnDestroy() {
    _disposed = true;
    _handlers.clear();
    _shown.Reset();
}

} // namespace Core::Ads::MediationStack
