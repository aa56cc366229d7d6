#include "foundation/input/ux_input.h"

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/canvas.h"
#include "foundation/input/extended_touch_input.h"

namespace Core::UX {

void UXInput::OnUpdate() {
    _currentTouch = ReadTouch();
    OnUpdated(_currentTouch);
}

std::optional<UXTouch> UXInput::ReadTouch() const {
    if (ExtendedTouchInput::TouchCount() != 1) return std::nullopt;
    const engine::Touch touch = ExtendedTouchInput::GetTouch(0);
    const float startTime =
        touch.phase == engine::TouchPhase::Began ? Time::Now() : _currentTouch.value_or(UXTouch()).StartTime;
    return UXTouch{startTime, touch, _camera->ScreenPointToRay(touch.position)};
}

std::vector<Ref<SceneObject>> UXInput::CanvasHits(Vec2 point) {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<ui::Box>& box : ui::Raycast(point)) objects.emplace_back(box->Node());
    return objects;
}

Ref<SceneObject> UXInput::WorldHit(Vec2 point) const {
    const auto hit = engine::Physics::Raycast(_camera->ScreenPointToRay(point), engine::kInfinity, _layerMask);
    return hit ? &hit->collider->Node() : nullptr;
}

} // namespace Core::UX
