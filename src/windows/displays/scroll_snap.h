#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

/// Glides a list's content so that a point of it comes to rest on the bottom edge of the view. The player cannot
/// scroll the list from the first Snap until Clear.
class ScrollSnap {
public:
    Ref<ui::ScrollView> _scrollRect;
    /// The scroll view's own rectangle, whose height is the view's.
    Ref<ui::Box> _scrollRectTransform;
    /// What the scroll view moves.
    Ref<ui::Box> _content;
    Ref<ui::Box> _targetPoint, _goalPoint;
    float _smooth = 0.1f;

    /// In world units, screen pixels on a screen canvas; negative while the target is below the goal.
    float Delta() const { return _targetPoint->Node().Position().y - _goalPoint->Node().Position().y; }
    bool UnderGoal() const { return Delta() < 0; }
    bool AboveGoal() const { return Delta() > 0; }
    void SetTarget(Ref<ui::Box> target) { _targetPoint = std::move(target); }

    /// One frame's step. It does not hold the content within the list's ends; the view springs back once Clear
    /// lets it scroll again.
    void Snap();
    void Clear();

private:
    Vec2 _velocity{0};
};
