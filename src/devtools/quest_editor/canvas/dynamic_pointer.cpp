/*
 * Compares the two ends with those of the last layout on each update and, when either has moved,
 * centres, sizes and turns the pointer between them.
 */
#include "devtools/quest_editor/canvas/dynamic_pointer.h"

void DynamicPointer::SetTargets(Ref<ui::Box> from, Ref<ui::Box> to) {
    _from = std::move(from);
    _to = std::move(to);
}

float DynamicPointer::GetAvgScale() const {
    const Vec3 scale = Node().WorldScale();
    return (scale.x + scale.y + scale.z) / 3;
}

void DynamicPointer::OnUpdate() {
    if (!_from || !_to) return;
    const Vec2 from = _from->Node().Position(), to = _to->Node().Position();
    if (std::exchange(_ends, std::pair(from, to)) == std::pair(from, to)) return;

    const Vec2 span = to - from;
    const float length = glm::length(span) / GetAvgScale();
    // Keeps the default area: a 10 by 100 arrow stretched to 200 becomes 5 wide, before the limits
    // apply. A zero length would divide by zero.
    const float width = length > 0 ? _defaultSize.x * _defaultSize.y / length : _defaultSize.x;
    const Vec2 size = glm::clamp(Vec2(width, length), _minSize, _maxSize);
    // Zero degrees points up, so a span to the right, (1, 0), gives -90.
    const float angle = glm::degrees(std::atan2(-span.x, span.y));
    _pointer->Size(size.x, size.y);
    _pointer->Node().SetPosition(Vec3((from + to) / 2.f, 0)).SetRotation(Euler(0, 0, angle + _defaultRotation));
}
