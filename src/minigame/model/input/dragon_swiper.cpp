/*
 * Carries a dragon from touch to release. Down remembers its side, Swipe picks a target cell and
 * updates the previews, and Up either merges the dragon or sets it down. The target and the sides
 * chosen along the way are kept in members until Reset clears them.
 */
#include "minigame/model/input/dragon_swiper.h"

#include "minigame/ui/effects/merge_lines.h"

namespace Emberfold {

void DragonSwiper::Down(const Touch& touch) {
    _dragon = ComponentUnder<Digger>(touch);
    _firstAngle = _dragon->PreferredAngle;
    _dragon->StartPreShift(MainCamera::GetWorldPosition(touch));
    _placeGfx->SetPosition(_dragon->Node().Position()).SetActive(true);
}

void DragonSwiper::Swipe(const Touch& touch) {
    if (!IsInPlay(_dragon)) return;
    const Vec3 finger = MainCamera::GetWorldPosition(touch);
    const Vec2i target = ChooseTarget(finger, *_dragon);
    // Nothing is pushed: no side of another dragon to take over.
    if (!Pushed()) _secondAngle.reset();
    const Vec3 center = GridToWorld(target);

    // The dragon is pressed when the finger's cell is not the one it may take. With the target at
    // (2,2) and the finger over (3,2), it stays at the target and faces one cell along x.
    const bool pressed = target != WorldToGrid(finger);
    _preferredAngle =
        pressed ? std::optional(AngleExtentions::GetAngle(GridToWorld(WorldToGrid(finger)) - center)) : std::nullopt;
    _dragon->SetGfxPosition(pressed ? center : finger);

    _dragonMergeLine->Init(*_dragon, center);
    _placeGfx->SetPosition(center);
    _mergeGfx->SetPosition(center);
    _directionGfx->SetActive(pressed);
    if (pressed) _directionGfx->SetPosition(center).SetRotation(AngleExtentions::GetQuaternion(*_preferredAngle));

    // Swipe repeats while the finger moves, so the push preview is rebuilt only on a change of
    // cell.
    if (std::exchange(_lastFreeGridPoint, target) != target) Retarget(target);
}

void DragonSwiper::Up() {
    if (IsInPlay(_dragon)) {
        // Without a Swipe there is no remembered cell, so one is chosen from where the dragon
        // stands.
        const Vec2i target =
            _lastFreeGridPoint ? *_lastFreeGridPoint : ChooseTarget(_dragon->Node().Position(), *_dragon);
        const auto takeOverSide = [&](CellObject& merged) {
            merged.Node().Get<Digger>()->PreferredAngle = _secondAngle;
        };
        if (!TryMerge(*_dragon, target, takeOverSide)) SetDown(target);
    }
    Reset();
}

void DragonSwiper::Retarget(Vec2i target) {
    _mergeGfx->SetActive(CanMerge(*_dragon, target));
    if (target == _dragon->BoardOrigin() || !ChoosePushed(target)) return;
    const auto pushed = Pushed().As<Digger>();
    _secondAngle = pushed ? pushed->PreferredAngle : std::nullopt;
    ShowPush(*_dragon, target);
}

void DragonSwiper::SetDown(Vec2i target) {
    MakeRoom(*_dragon, target);
    // MakeRoom leaves the pushed piece remembered, so it can still be given the dragged dragon's
    // old side here.
    if (const auto pushed = Pushed().As<Digger>()) pushed->PreferredAngle = _firstAngle;
    // A side chosen by pressing wins over the one taken from the pushed dragon. With neither, the
    // preference is cleared.
    _dragon->PreferredAngle = _preferredAngle ? _preferredAngle : _secondAngle;
    Board::Instance()->MoveObject(_dragon->Piece(), target);
    _dragon->StartDig();
}

void DragonSwiper::Reset() {
    _dragon = nullptr;
    _lastFreeGridPoint.reset();
    _preferredAngle = _secondAngle = std::nullopt;
    _dragonMergeLine->DisableGfx();
    _directionGfx->SetActive(false);
    EndDrag();
}

} // namespace Emberfold
