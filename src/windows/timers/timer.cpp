/*
 * Turns a target moment or a fixed duration into text parts for the subclass. OnUpdate reads the
 * clock and calls Show only when the smallest shown unit has changed. SetTimestamp shows its value
 * once and clears the target, so OnUpdate then leaves the text alone.
 */
#include "windows/timers/timer.h"

#include "foundation/timing/time_utils.h"

namespace {

constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

} // namespace

void Timer::SetTimer(int64_t targetMs) {
    _targetMs = targetMs;
    // Makes the OnUpdate below draw even if the new target gives the same count as the old one.
    _previousState.reset();
    _root->SetActive(true);
    OnUpdate();
}

void Timer::SetTimestamp(int64_t durationMs) {
    _targetMs.reset();
    _root->SetActive(true);
    Show(std::max<int64_t>(durationMs, 0));
}

void Timer::Disable() {
    _targetMs.reset();
    _root->SetActive(false);
}

void Timer::OnUpdate() {
    const int64_t unit = _seconds ? kSecond : _minutes ? kMinute : _hours ? kHour : _days ? kDay : 0;
    if (!_targetMs || unit == 0) return;
    const int64_t now = TimeUtils::UnixNowMs();
    const int64_t remaining = std::max(*_targetMs, now) - now;
    if (std::exchange(_previousState, remaining / unit) != remaining / unit) Show(remaining);
}

// Each part is taken from what the next larger unit leaves over: 93,784,000 ms gives 01, 02, 03,
// 04 with all parts on, and 90 minutes with only minutes on gives 30.
void Timer::Show(int64_t durationMs) {
    std::vector<std::string> numbers;
    if (_days) numbers.push_back(ToText(durationMs / kDay, "00"));
    if (_hours) numbers.push_back(ToText(durationMs % kDay / kHour, "00"));
    if (_minutes) numbers.push_back(ToText(durationMs % kHour / kMinute, "00"));
    if (_seconds) numbers.push_back(ToText(durationMs % kMinute / kSecond, "00"));
    OnTimeChanged(numbers);
}
