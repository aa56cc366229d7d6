#include "services/quality/perfomance_update.h"

#include "engine/render/quality.h"

namespace Core::AdaptivePerfomance {

void PerfomanceUpdate::Construct(std::shared_ptr<GraphicsData> graphics) {
    _sub.Dispose();
    _sub = graphics->AddListener(&PerfomanceUpdate::Apply);
    Apply(graphics->Value());
}

void PerfomanceUpdate::Apply(int preset) {
    if (preset != engine::Quality::Level()) engine::Quality::SetLevel(preset);
}

} // namespace Core::AdaptivePerfomance
