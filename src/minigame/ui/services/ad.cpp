/*
 * Offers rewarded videos from a list of units kept in one global state, which is empty until Init.
 * A request raises Showing, takes the first ready unit and passes the result to the caller before
 * logging it.
 */
#include "minigame/ui/services/ad.h"

#include "minigame/ui/services/analytics_sender.h"

namespace Emberfold {
namespace {

struct AdState {
    std::vector<std::shared_ptr<AdUnit>> units;
    Signal<> showing;
};

} // namespace

Task<> Ads::MediationAdUnit::Play(AdCallback callback) {
    // The result is the caller's only sign of a reward. An unwatched video counts as Error; this
    // unit never reports Canceled.
    const bool watched = co_await _ad->Show(AdReward::Empty);
    callback(watched ? AdResult::Success : AdResult::Error);
}

void Ad::Init(Ref<MediationRewardedVideo> service) {
    auto& units = Global<AdState>().units;
    units = {std::make_shared<Ads::MediationAdUnit>(std::move(service))};
    for (const auto& unit : units) unit->Init();
}

std::shared_ptr<AdUnit> Ad::GetReadyUnit() {
    const auto& units = Global<AdState>().units;
    const auto ready = std::ranges::find_if(units, &AdUnit::IsReady);
    return ready == units.end() ? nullptr : *ready;
}

Signal<>& Ad::Showing() {
    return Global<AdState>().showing;
}

void Ad::Show(AdCallback callback) {
    using Analytics::AnalyticsSender::Send;
    Showing()();
    const auto unit = GetReadyUnit();
    // A request that finds no ready unit sends no analytics.
    if (!unit) {
        if (callback) callback(AdResult::Error);
        return;
    }
    unit->Show([callback = std::move(callback)](AdResult result) {
        if (callback) callback(result);
        Send("dragons_adsRewarded", {{"result", engine::EnumName(result)}});
    });
    Send("dragons_rv_start");
    Send("dragons_adsStarted");
}

} // namespace Emberfold
