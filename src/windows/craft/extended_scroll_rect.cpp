/*
 * Measures the finger's speed while the view is dragged. Drag events add up the movement, and each
 * frame turns the sum into a smoothed velocity and clears it. The velocity outlives the drag, so a
 * listener of DragEnded can still read it.
 */
#include "windows/craft/extended_scroll_rect.h"

bool ExtendedScrollRect::AcceptsDrag(const ui::PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // A horizontal view takes a move of (30, 10) and refuses (10, 30); a tie counts as horizontal.
    return IsVertical() == (moved.y > moved.x);
}

void ExtendedScrollRect::OnBeginDrag(const ui::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _dragged = _dragVelocity = Vec2(0);
}

void ExtendedScrollRect::OnDrag(const ui::PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (_dragged) *_dragged += event.delta;
}

void ExtendedScrollRect::OnEndDrag(const ui::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    _dragged.reset();
    _dragEnded.Update(event);
}

void ExtendedScrollRect::OnUpdate() {
    constexpr float kResponse = 20;
    const float delta = Time::UnscaledDelta(), scale = Node().WorldScale().x;
    if (!_dragged || delta <= 0 || scale <= 0) return;
    // Dividing by the scale turns pixels into canvas units. With 30 pixels in 0.02 s at scale 1.5
    // the speed is 1000, and its weight is 0.02 * 20 = 0.4, so from rest the velocity becomes 400.
    _dragVelocity = Lerp(_dragVelocity, *_dragged / (scale * delta), delta * kResponse);
    _dragged = Vec2(0);
}
