#include "devtools/test_bench/fps_meter.h"

#include <numeric>

namespace Test {

void FPSMeter::OnUpdate() {
    if (_fpsBuffer.empty() || std::ssize(_fpsBuffer) != _frameRange) InitializeBuffer();
    UpdateBuffer();
    CalculateFps();
    _averageFPSText->SetText(ToText(_average));
    _highestFPSText->SetText(ToText(_highest));
    _lowersFPSText->SetText(ToText(_lowest));
}

void FPSMeter::InitializeBuffer() {
    _frameRange = std::max(_frameRange, 1);
    _fpsBuffer.assign(_frameRange, 0);
    _fpsBufferIndex = 0;
}

void FPSMeter::UpdateBuffer() {
    _fpsBuffer[_fpsBufferIndex] = LastFrameRate();
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _frameRange;
}

void FPSMeter::CalculateFps() {
    _highest = std::max(std::ranges::max(_fpsBuffer), 0);
    _lowest = std::ranges::min(_fpsBuffer);
    _average = static_cast<int>(std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), int64_t{0}) / _frameRange);
}

} // namespace Test
