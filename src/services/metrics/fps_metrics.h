#pragma once

#include "foundation/prelude.h"
#include "services/analytics/analytics_event.h"

class GameAnalytics;

namespace Core::Analytics {

/// Measures the frame rate once in the life of the installation.
class FpsMetrics : public Component {
public:
    class StatisticInfo : public IAnalyticsEvent {
    public:
        explicit StatisticInfo(const std::vector<int>& frameCollection);

        std::string Name() const override { return "FpsMetrics"; }
        int Version() const override { return 2; }
        bool ContainsData() const override { return true; }
        Json::Members GetData() const override;
        std::string ToString() const;

    private:
        int _average = 0;
        /// The most frequent sample; of several, the earliest.
        int _fashion = 0;
        /// The variance, in spite of the name that reports know it by.
        float _standardDeviation = 0;
        int _minimum = 0;
        int _maximum = 0;
    };

    /// 60 frames are sampled for each of these seconds.
    int _collectTime = 5;
    /// Seconds to wait first, for the game to settle.
    int _lateTime = 180;

    /// Measures whether or not that has been done before.
    void StartMetrics();

private:
    void Construct(std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    void OnStart() override;
    Routine Measure();

    std::shared_ptr<GameAnalytics> _analytics;
};

} // namespace Core::Analytics
