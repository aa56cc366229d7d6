/*
 * Carries a TimeskipDrop from the board to a target cell. Down picks it up, each Swipe previews
 * and stores the cell where it would land, and Up acts on that stored cell, since it gets no touch
 * of its own. The result is a skip, a merge or a plain move, tried in that order.
 */
#include "minigame/model/input/timeskip_swiper.h"

#include "minigame/model/mines/mine.h"
#include "minigame/ui/effects/merge_lines.h"

namespace Emberfold {

void TimeskipSwiper::Down(const Touch& touch) {
    const Vec3 finger = MainCamera::GetWorldPosition(touch);
    _timeskip = ComponentUnder<TimeskipDrop>(touch);
    _freeGridPoint = WorldToGrid(finger);
    _timeskip->StartPreShift(finger);
    _timeskipMergeLine->Init(*_timeskip, finger);
}

void TimeskipSwiper::Swipe(const Touch& touch) {
    // The piece may leave play during the drag, so Swipe and Up both check before touching it.
    if (!IsInPlay(_timeskip)) return;
    const Vec3 finger = MainCamera::GetWorldPosition(touch);
    const Vec2i under = WorldToGrid(finger);
    // A cell with a main mine is taken as it is; elsewhere ChooseTarget may answer another cell,
    // and the preview then snaps to that cell instead of following the finger.
    const Vec2i target = CanSkip(under) ? under : ChooseTarget(finger, *_timeskip);
    const Vec3 shown = target == under ? finger : GridToWorld(target);
    _timeskip->StartPreShift(shown);
    _timeskipMergeLine->Init(*_timeskip, shown);

    // The exchange stores the new target and compares it with the old one, so a push is shown once
    // on entering a cell, not every frame.
    const bool moved = std::exchange(_freeGridPoint, target) != target;
    if (moved && target != _timeskip->BoardOrigin() && ChoosePushed(target)) ShowPush(*_timeskip, target);

    const bool mergable = CanMerge(*_timeskip, target);
    _placeGfx->SetPosition(shown).SetActive(!mergable);
    _mergeGfx->SetPosition(shown).SetActive(mergable);
}

void TimeskipSwiper::Up() {
    if (IsInPlay(_timeskip)) SetDown();
    _timeskipMergeLine->DisableGfx();
    EndDrag();
}

bool TimeskipSwiper::CanSkip(Vec2i cell) {
    const auto mine = Board::Instance()->GetComponentInPoint<Mine>(cell);
    return mine && mine->Main();
}

void TimeskipSwiper::SetDown() {
    Board& board = *Board::Instance();
    if (CanSkip(_freeGridPoint)) {
        // Off the board first, so that the time it plays finds its cell free; the hourglass lasts to the frame's end.
        board.DestroyObject(_timeskip->Piece());
        _timeskip->Skip();
    } else if (!TryMerge(*_timeskip, _freeGridPoint)) {
        MakeRoom(*_timeskip, _freeGridPoint);
        board.MoveObject(_timeskip->Piece(), _freeGridPoint);
        _timeskip->StopPreShift();
    }
}

} // namespace Emberfold
