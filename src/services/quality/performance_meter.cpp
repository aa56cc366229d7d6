#include "services/quality/performance_meter.h"

#include <numeric>

#include "foundation/utility/math_extentions.h"

namespace Core::AdaptivePerfomance {

int PerformanceMeter::Average() const {
    if (_fpss.empty()) return 0;
    return static_cast<int>(std::accumulate(_fpss.begin(), _fpss.end(), int64_t{0}) / std::ssize(_fpss));
}

void PerformanceMeter::OnCreate() {
    _fpss.assign(std::max(_framesAmount, 0), _defaultFps);
}

void PerformanceMeter::OnUpdate() {
    if (_fpss.empty() || Time::UnscaledDelta() <= 0) return;
    _fpss[_index] = CurrentFps();
    _index = MathExtentions::Looped(_index + 1, static_cast<int>(_fpss.size()));
}

int PerformanceMeter::CurrentFps() {
    return RoundToInt(1 / Time::UnscaledDelta());
}

} // namespace Core::AdaptivePerfomance
