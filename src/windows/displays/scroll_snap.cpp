#include "windows/displays/scroll_snap.h"

void ScrollSnap::Snap() {
    if (_scrollRect->IsEnabled()) _scrollRect->SetEnabled(false);
    const SceneObject& view = _scrollRectTransform->Node();
    const float height = _scrollRectTransform->ActualSize().y;
    const Vec2 content(view.InverseTransformPoint(_content->Node().Position()));
    const Vec2 target(view.InverseTransformPoint(_targetPoint->Node().Position()));
    // At rest the content's top edge lies on the view's top edge. Moving it by (content - target) would bring the
    // target up to the view's top, and a view's height less to its bottom edge; across, the target comes onto the line
    // of the content's pivot, the middle of a column.
    const Vec2 goal = content - target - Vec2(0, height);
    _content->SetAnchoredPosition(
        engine::SmoothDamp(_content->AnchoredPosition(), goal, _velocity, _smooth, Time::Delta()));
}

void ScrollSnap::Clear() {
    _velocity = Vec2(0);
    if (!_scrollRect || _scrollRect->IsEnabled()) return;
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(true);
}
