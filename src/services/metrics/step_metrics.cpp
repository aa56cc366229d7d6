/*
 * Keeps a stored running total for each kind of player activity and sends an event when the total
 * moves into another band of thresholds. The subclasses only choose what feeds the count: their
 * handlers end in Increment, directly or through IncrementByCurrent. The base Construct must have
 * run before the first of those calls, since it opens the stored total.
 */
#include "services/metrics/step_metrics.h"

#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/orders/orders_manager.h"
#include "state/region/region_manager.h"

namespace Core::Analytics {

StepMetrics::Event::Event(std::string name, int step, int amount)
    : AnalyticsEvent(std::move(name), 1, {{"step", step}, {"currentAmount", amount}}) {}

StepMetrics::StepMetrics(std::string eventName, std::string key)
    : _eventName(std::move(eventName)), _key(std::move(key)) {}

void StepMetrics::Construct(std::shared_ptr<GameAnalytics> analytics) {
    _analytics = std::move(analytics);
    // Starting from the stored total's band keeps a restart from reporting that band again. It
    // needs _steps to be filled in already.
    _previousStep = GetMaxStep(_data.emplace(_key, 0).Value());
}

void StepMetrics::Increment(int delta) {
    // Added as doubles, since the sum of two ints could overflow.
    const int total = TruncateToInt(static_cast<double>(_data.value().Value()) + delta);
    _data->SetValue(total);
    const int step = GetMaxStep(total);
    // With thresholds 1, 3 and 5, going from 2 to 3 sends step 1, and going from 3 to 4 sends
    // nothing. A jump over several bands reports only the one it lands in.
    if (std::exchange(_previousStep, step) != step && step >= 0) _analytics->Send(Event(_eventName, step, total));
}

void StepMetrics::IncrementByCurrent(int current) {
    const int gain = TruncateToInt(static_cast<double>(current) - _data.value().Value());
    if (gain > 0) Increment(gain);
}

int StepMetrics::GetMaxStep(int amount) const {
    // Counting makes the order of the thresholds irrelevant: for 1, 3 and 5, an amount of 4
    // reaches two of them and gives 1.
    return static_cast<int>(std::ranges::count_if(_steps, [amount](int threshold) { return threshold <= amount; })) - 1;
}

void StepMetrics::Follow(Subscription sub) {
    std::exchange(_sub, std::move(sub)).Dispose();
}

void BuildingEnergyMetrics::Construct(std::shared_ptr<RegionManager> region) {
    // Energy lost counts as much as energy gained: -3 and then +3 add 6.
    Follow(region->EnergyChanged().Subscribe(this, [this](int change) { Increment(std::abs(change)); }));
}

void BuildingMetrics::Construct(std::shared_ptr<RegionManager> region) {
    Follow(region->PlayerBuilded().Subscribe(this, [this] { Increment(1); }));
}

void BuildingUpgradeMetrics::Construct(std::shared_ptr<RegionManager> region) {
    Follow(region->Upgraded().Subscribe(this, [this] { Increment(1); }));
}

void GoldMetrics::Construct(std::shared_ptr<LoginManager> login) {
    Follow(login->Wallet().Subscribe(this, [this](const Wallet& wallet) {
        // 1700 gold makes the total 700; a later fall to 1200 leaves it there.
        IncrementByCurrent(std::max(RoundToInt(wallet.gold), 0) - kStartAmount);
    }));
}

void OrderMetrics::Construct(std::shared_ptr<OrdersManager> orders) {
    Follow(orders->OrderShipped().Subscribe(this, [this] { Increment(1); }));
}

} // namespace Core::Analytics
