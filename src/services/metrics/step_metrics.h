#pragma once

#include "foundation/prelude.h"
#include "foundation/storage/prefs_data.h"
#include "services/analytics/analytics_event.h"

class GameAnalytics;
class LoginManager;
class OrdersManager;
class RegionManager;

namespace Core::Analytics {

/// Counts something over the life of the installation, and reports whenever the total enters another band.
class StepMetrics : public Component {
public:
    struct Event : AnalyticsEvent {
        Event(std::string name, int step, int amount);
    };

    /// The thresholds, in any order.
    std::vector<int> _steps;

    const std::string& EventName() const { return _eventName; }

    void Increment(int delta);
    /// Raises the total to `current`, and never lowers it.
    void IncrementByCurrent(int current);
    /// The index of the highest threshold that the amount reaches; -1 for none.
    int GetMaxStep(int amount) const;

protected:
    /// The total is stored under `key`.
    StepMetrics(std::string eventName, std::string key);

    /// Replaces the subscription that feeds the count.
    void Follow(Subscription sub);

private:
    void Construct(std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }

    std::string _eventName;
    std::string _key;
    std::shared_ptr<GameAnalytics> _analytics;
    std::optional<PrefsData<int>> _data;
    int _previousStep = -1;
    Subscription _sub;
};

class BuildingEnergyMetrics : public StepMetrics {
public:
    BuildingEnergyMetrics() : StepMetrics("energyChanged", "Core.Analytics.BuildingEnergyMetrics") {}

private:
    void Construct(std::shared_ptr<RegionManager> region);
    INJECT(Construct);
};

class BuildingMetrics : public StepMetrics {
public:
    BuildingMetrics() : StepMetrics("buildingsBuilded", "Core.Analytics.BuildingMetrics") {}

private:
    void Construct(std::shared_ptr<RegionManager> region);
    INJECT(Construct);
};

class BuildingUpgradeMetrics : public StepMetrics {
public:
    BuildingUpgradeMetrics() : StepMetrics("buildingsUpgraded", "Core.Analytics.BuildingUpgradeMetrics") {}

private:
    void Construct(std::shared_ptr<RegionManager> region);
    INJECT(Construct);
};

/// The most gold ever held, beyond what a player starts with.
class GoldMetrics : public StepMetrics {
public:
    GoldMetrics() : StepMetrics("goldGained", "Core.Analytics.GoldMetrics") {}

private:
    static constexpr int kStartAmount = 1000;

    void Construct(std::shared_ptr<LoginManager> login);
    INJECT(Construct);
};

class OrderMetrics : public StepMetrics {
public:
    OrderMetrics() : StepMetrics("ordersCompleted", "Core.Analytics.OrderMetrics") {}

private:
    void Construct(std::shared_ptr<OrdersManager> orders);
    INJECT(Construct);
};

} // namespace Core::Analytics
