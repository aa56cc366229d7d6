/*
 * Measures frame rate, time on a level and play time, and sends them as analytics events. The
 * counters live in preferences, so they carry over between sessions, and each write to them
 * happens under a ClockWork guard.
 */
#include "minigame/ui/services/usage_logs.h"

#include "engine/platform/application.h"
#include "minigame/model/common/time_alt.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/ui/services/analytics_sender.h"

namespace Emberfold {
namespace {

using Analytics::AnalyticsSender::Send;

constexpr int kDayMs = 86'400'000;

// What these logs write is bookkeeping, never a change that the player made.
template <class Integer>
void Increase(const OverridePrefs<Integer>& counter, int amount) {
    const OverridePrefs<>::ClockWork bookkeeping;
    counter.SetValue(TruncateToInt<Integer>(static_cast<double>(counter.Value()) + amount));
}

// Milliseconds elapsed since the moment. The result is negative if the clock has been set back,
// which the day check below treats as not yet due.
BigInteger Since(const OverridePrefs<int64_t>& moment) {
    return BigInteger(TimeAlt::Time()) - moment.Value();
}

} // namespace

// Needs at least one rate, for the minimum as well as for the divisions; Collect sees to that.
// Average drops its fraction: 59, 60 and 60 give 179 / 3 = 59.
FPSLog::StatisticInfo::StatisticInfo(const std::vector<int>& rates)
    : Minimum(std::ranges::min(rates)), Maximum(std::ranges::max(rates)) {
    Average = static_cast<int>(std::accumulate(rates.begin(), rates.end(), int64_t{0}) / std::ssize(rates));
    OrderedMap<int, int> counts;
    double squares = 0;
    for (const int rate : rates) {
        ++counts[rate];
        squares += std::pow(rate - Average, 2);
    }
    // When several rates are equally frequent, the one that the map lists first wins.
    Fashion = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    StandardDeviation = static_cast<float>(squares / static_cast<double>(rates.size()));
}

void FPSLog::OnStart() {
    if (!_collected.Value()) StartRoutine(Collect());
}

Routine FPSLog::Collect() {
    co_await Seconds(static_cast<float>(_lateTime));
    // Counts frames, not seconds: at 30 frames a second, collecting takes twice _coollectTime. The
    // lower bound of 1 keeps the statistics from getting an empty list.
    std::vector<int> rates(std::max(_coollectTime * 60, 1));
    for (int& rate : rates) {
        co_await NextFrame();
        // A frame of 0.016 seconds gives 62.5, stored as 62.
        rate = TruncateToInt(1 / Time::UnscaledDelta());
    }

    const StatisticInfo info(rates);
    const std::vector<std::string> lines{"FPSLog:",        "Average - {0},", "Minimum - {1},",
                                         "Maximum - {2},", "Fashion - {3},", "StandardDeviation - {4}"};
    Console::Info(Format(engine::Join(lines, "\r\n" + std::string(16, ' ')), info.Average, info.Minimum, info.Maximum,
                         info.Fashion, info.StandardDeviation));
    Send("dragons_FpsMetrics", {{"Average", ToText(info.Average)},
                                {"Minimum", ToText(info.Minimum)},
                                {"Maximum", ToText(info.Maximum)},
                                {"Fashion", ToText(info.Fashion)},
                                {"StandardDeviation", ToText(info.StandardDeviation)}});
    const OverridePrefs<>::ClockWork bookkeeping;
    // Set only after sending, so a collection that was cut short starts afresh next time.
    _collected.SetValue(true);
}

void UserOnLevelTimeLog::OnEnable() {
    GigaGateOpened::LevelClaimed().Add(this, &UserOnLevelTimeLog::Report);
}

void UserOnLevelTimeLog::OnDisable() {
    GigaGateOpened::LevelClaimed().Remove(this);
}

Routine UserOnLevelTimeLog::Count() {
    constexpr int kLogTimeStep = 15;
    while (true) {
        // Time is added in whole steps, so a stretch that ends before its 15 seconds are up is not
        // counted.
        co_await Seconds(kLogTimeStep);
        Increase(_totalTime, kLogTimeStep);
    }
}

void UserOnLevelTimeLog::Report() {
    // Sent before the reset below, while the total still belongs to the finished level. Level is
    // this log's own counter, raised by one at each report.
    Send("dragons_TimeOnLevel", {{"TimeSec", ToText(_totalTime.Value())}, {"Level", ToText(_logsCount.Value())}});
    const OverridePrefs<>::ClockWork bookkeeping;
    Increase(_logsCount, 1);
    _totalTime.SetValue(0);
}

void UserTimeLog::OnCreate() {
    const OverridePrefs<>::ClockWork bookkeeping;
    // Raised first, so that the events count the current session too.
    Increase(_sessions, 1);
    if (!_firstOpen.Value()) {
        _firstOpen.SetValue(true);
        _firstOpenTime.SetValue(TimeAlt::Time());
        _lastRecieveTime.SetValue(TimeAlt::Time());
    } else if (Since(_lastRecieveTime) > kDayMs) {
        Send("dragons_timer", {{"24h_count", ToText(Since(_firstOpenTime) / kDayMs)},
                               {"24h_time", ToText(_playTime.Value())},
                               {"24h_sessions", ToText(_sessions.Value())}});
        _lastRecieveTime.SetValue(TimeAlt::Time());
    }
}

void UserTimeLog::OnUpdate() {
    constexpr int kLastReportedMinute = 59;
    // Time without focus does not count as play.
    if (!engine::Application::IsFocused()) return;
    _timeSeconds += Time::UnscaledDelta();
    if (_timeSeconds <= 60) return;

    const OverridePrefs<>::ClockWork bookkeeping;
    // Whole minutes move to the stored total and the rest stays: 60.5 seconds add 1 and leave 0.5,
    // while a long frame that reaches 125 adds 2 and leaves 5.
    Increase(_playTime, FloorToInt(_timeSeconds / 60));
    _timeSeconds = std::fmod(_timeSeconds, 60.f);
    // Minutes after the 59th are still added up, but no longer sent one by one.
    if (_playTime.Value() > kLastReportedMinute) return;
    Send("dragons_timer", {{"time", ToText(_playTime.Value())}, {"session_n", ToText(_sessions.Value())}});
    _lastRecieveTime.SetValue(TimeAlt::Time());
}

} // namespace Emberfold
