#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

namespace Test {

/// The least integer for a frame that took no time.
inline int LastFrameRate() {
    return Time::UnscaledDelta() > 0 ? TruncateToInt(1 / Time::UnscaledDelta()) : std::numeric_limits<int>::min();
}

/// The average, highest and lowest frame rate of the last frames.
class FPSMeter final : public Component {
public:
    Ref<ui::Text> _averageFPSText, _highestFPSText, _lowersFPSText;
    int _frameRange = 60;

private:
    void OnUpdate() override;
    void InitializeBuffer();
    void UpdateBuffer();
    void CalculateFps();

    int _average = 0, _highest = 0, _lowest = 0;
    std::vector<int> _fpsBuffer;
    int _fpsBufferIndex = 0;
};

} // namespace Test
