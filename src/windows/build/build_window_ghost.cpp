/*
 * Moves the building's model, either by damping towards a target or by following the finger.
 * SetPosition only stores targets, and OnUpdate approaches them unless a drag is on. EndDrag
 * restarts the damping from the drop place and reports that place, so the owner can answer with a
 * new target.
 */
#include "windows/build/build_window_ghost.h"

#include "engine/render/mesh_renderer.h"
#include "region_view/buildings/building_gfx.h"

BuildWindowGhost& BuildWindowGhost::Init(const Building& building, std::function<void(Vec3)> onDragged) {
    if (_gfx) _gfx->Node().Destroy();
    _gfx = Global<BuildingGfxCatalog>()[building.schemeId].Instantiate(Node());
    _gfx->Init(building);
    for (const auto& renderer : _gfx->Node().GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        renderer->_material = _material;
    }
    // Reset sets the current value but not the target, so SetPosition has to follow before the
    // next update.
    _position.Reset(Node().Position());
    _rotation.Reset(Node().Forward());
    _onDragged = std::move(onDragged);
    return *this;
}

void BuildWindowGhost::SetPosition(Vec3 position, int rotation) {
    _position.SetTarget(position);
    // Facing is damped as a direction, so going from 270 to 0 degrees takes the short quarter turn
    // and not the long way back.
    _rotation.SetTarget(Euler(0, static_cast<float>(rotation), 0) * engine::kForward);
}

void BuildWindowGhost::OnUpdate() {
    if (_dragging) return;
    _position.Update();
    _rotation.Update();
    Node().SetLocalPosition(_position.Current).SetRotation(engine::LookRotation(_rotation.Current));
}

void BuildWindowGhost::BeginDrag(const UXTouch& touch) {
    _dragging = true;
    _dragOffset = Node().Position() - ComputePoint(touch);
}

void BuildWindowGhost::Drag(const UXTouch& touch) {
    // At speed 10, a grab offset of 2 units is used up after 0.2 seconds of dragging.
    _dragOffset = engine::MoveTowards(_dragOffset, {}, _dragOffsetDecreaseSpeed * Time::Delta());
    Node().SetPosition(ComputePoint(touch) + _dragOffset);
}

void BuildWindowGhost::EndDrag() {
    _dragging = false;
    _position.Reset(Node().Position());
    _onDragged(Node().Position());
}

Vec3 BuildWindowGhost::ComputePoint(const UXTouch& touch) const {
    const auto distance = engine::Plane::Through(Node().Position(), engine::kUp).Raycast(touch.Ray);
    return distance ? touch.Ray.At(*distance) : Node().Position();
}
