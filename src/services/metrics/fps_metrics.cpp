/*
 * Samples the frame rate over a run of frames, reduces the samples to a few statistics and sends
 * them as one event. OnStart begins this only while the stored flag is zero, and Measure sets the
 * flag at its end, so a run that is cut short is repeated at the next start.
 */
#include "services/metrics/fps_metrics.h"

#include <numeric>

#include "engine/platform/preferences.h"
#include "services/analytics/game_analytics.h"

namespace Core::Analytics {

constexpr std::string_view kDoneKey = "isMetricsDone";
constexpr int kSamplesPerSecond = 60;

FpsMetrics::StatisticInfo::StatisticInfo(const std::vector<int>& frameCollection) {
    // No samples leave every statistic at zero; the minimum and the division below need at least
    // one.
    if (frameCollection.empty()) return;
    const auto count = std::ssize(frameCollection);
    _minimum = std::ranges::min(frameCollection);
    _maximum = std::ranges::max(frameCollection);
    _average = static_cast<int>(std::accumulate(frameCollection.begin(), frameCollection.end(), int64_t{0}) / count);
    // Each sample is weighed by a count over the whole vector, so the cost grows with the square
    // of the number of samples.
    _fashion = std::ranges::max(frameCollection, {}, [&](int fps) { return std::ranges::count(frameCollection, fps); });

    double squares = 0;
    for (const double fps : frameCollection) squares += (fps - _average) * (fps - _average);
    // The deviations are from the truncated average: samples 59 and 60 give an average of 59 and a
    // result of 0.5.
    _standardDeviation = static_cast<float>(squares) / static_cast<float>(count);
}

Json::Members FpsMetrics::StatisticInfo::GetData() const {
    return {{"_average", _average},
            {"_fashion", _fashion},
            {"_standardDeviation", _standardDeviation},
            {"_minimum", _minimum},
            {"_maximum", _maximum}};
}

std::string FpsMetrics::StatisticInfo::ToString() const {
    return Format("Avg: {0}, Min: {1}, Max: {2}, Fashion: {3}, StDev: {4}", _average, _minimum, _maximum, _fashion,
                  _standardDeviation);
}

void FpsMetrics::StartMetrics() {
    StartRoutine(Measure());
}

void FpsMetrics::Construct(std::shared_ptr<GameAnalytics> analytics) {
    _analytics = std::move(analytics);
}

void FpsMetrics::OnStart() {
    if (engine::Preferences::GetInt(kDoneKey) == 0) StartMetrics();
}

Routine FpsMetrics::Measure() {
    co_await Seconds(static_cast<float>(_lateTime));
    std::vector<int> samples;
    // The limit counts frames, not time: 5 * 60 is 300 samples, which take ten seconds at 30
    // frames a second.
    while (std::ssize(samples) < _collectTime * kSamplesPerSecond) {
        co_await NextFrame();
        // A frame with no elapsed time would divide by zero, so it is skipped and does not count
        // towards the limit.
        if (Time::UnscaledDelta() > 0) samples.push_back(TruncateToInt(1 / Time::UnscaledDelta()));
    }
    if (!_analytics) throw NullReferenceError("FpsMetrics was not injected");
    _analytics->Send(StatisticInfo(samples));
    // Set after sending, so an exception from Send leaves the measurement to be done again.
    engine::Preferences::SetInt(kDoneKey, 1);
}

} // namespace Core::Analytics
