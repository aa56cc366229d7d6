/*
 * Writes the time left until a deadline into a text, again only once it has moved by a second or
 * more from what was last shown.
 */
#pragma once

#include "engine/ui/text.h"
#include "foundation/timing/time_utils.h"

/// Counts down in the text on its object.
class ReadableTimer : public Component {
public:
    enum class ReadableTimerType { Dotted, Readable };

    ReadableTimerType _type = ReadableTimerType::Dotted;

    void Init(int64_t elapseTimestampMs) {
        _elapseTimestampMs = elapseTimestampMs;
        Show(Remaining());
    }

private:
    void OnCreate() override { _view = Node().Get<ui::Text>(); }
    void OnUpdate() override {
        // With 5000 ms shown, 4001 left keeps the text and 4000 rewrites it. Until Init is called
        // both values are 0, so nothing is written.
        if (const int64_t left = Remaining(); std::abs(left - _curDelta) >= 1000) Show(left);
    }

    int64_t Remaining() const { return std::max<int64_t>(0, _elapseTimestampMs - TimeUtils::UnixNowMs()); }
    void Show(int64_t left) {
        _curDelta = left;
        _view->SetText(_type == ReadableTimerType::Readable ? TimeUtils::GetReadableTimespan(left, true)
                                                            : TimeUtils::GetDottedTimespan(left));
    }

    Ref<ui::Text> _view;
    int64_t _elapseTimestampMs = 0;
    int64_t _curDelta = 0;
};
