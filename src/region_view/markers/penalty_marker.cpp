/*
 * Counts a penalty down as text and as a filling ring, for a blocked queue or for another marker
 * that calls the shared function.
 */
#include "region_view/markers/penalty_marker.h"

#include "foundation/timing/time_utils.h"
#include "region_view/region_windows.h"

void ShowPenalty(int64_t remainingMs, ui::Text& time, ui::Image& progress) {
    constexpr float kMaxPenalty = 1'800'000;
    time.SetText(engine::FormatDuration(remainingMs, "mm':'ss"));
    // Fills up as the time runs out: 450,000 ms left gives 1 - 0.25 = 0.75.
    progress.SetFillAmount(1 - static_cast<float>(remainingMs) / kMaxPenalty);
}

PenaltyMarker& PenaltyMarker::Init(UnitPtr<QueueOrder> queue) {
    _queue = std::move(queue);
    _button->SetListener(this, [this] { RegionWindows::ShowPenalty(*_windows, _queue); });
    return *this;
}

void PenaltyMarker::OnUpdate() {
    // The penalty is stored as its end in Unix milliseconds.
    if (_queue) ShowPenalty(_queue->Current().Penalty - TimeUtils::UnixNowMs(), *_time, *_progress);
}
