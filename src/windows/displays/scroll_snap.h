#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

/// Glides a vertical list until a point of its content meets a point of the screen. The player cannot scroll the list
/// from the first Snap until Clear.
class ScrollSnap {
public:
    Ref<ui::ScrollView> _scrollRect;
    Ref<ui::Box> _targetPoint, _goalPoint;
    float _smooth = 0.1f;

    /// In screen pixels; negative while the target is below the goal.
    float Delta() const { return _targetPoint->Node().Position().y - _goalPoint->Node().Position().y; }
    bool UnderGoal() const { return Delta() < 0; }
    bool AboveGoal() const { return Delta() > 0; }
    void SetTarget(Ref<ui::Box> target) { _targetPoint = std::move(target); }

    /// One frame's step, which stops at the ends of the list.
    void Snap();
    void Clear();

private:
    float _velocity = 0;
};
