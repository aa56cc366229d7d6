#pragma once

#include "engine/prelude.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer.h"
#include "foundation/reactive/event.h"

namespace Core::Quests::Tools {

/// Lets a box be dragged about its parent.
class Node final : public Component, public ui::IDragListener {
public:
    /// What moves, if not the box that takes the drag.
    Ref<ui::Box> _moved;

    Vec2 LocalPosition() const { return Moved().AnchoredPosition(); }
    void SetLocalPosition(Vec2 position) { Moved().SetAnchoredPosition(position); }
    /// When it is dropped.
    const IEvent<Vec2>& PositionChanged() const { return _positionChanged; }

    void OnBeginDrag(const ui::PointerEvent& event) override {
        _dragging = true;
        _offset = Vec2(Moved().Node().Position()) - event.pressPosition;
        Moved().Node().SetAsLastSibling();
    }
    void OnDrag(const ui::PointerEvent& event) override {
        if (_dragging) Moved().Node().SetPosition(Vec3(_offset + event.position, 0));
    }
    void OnEndDrag(const ui::PointerEvent&) override {
        if (std::exchange(_dragging, false)) _positionChanged.Update(LocalPosition());
    }

private:
    ui::Box& Moved() const { return _moved ? *_moved : ui::BoxOf(Component::Node()); }

    Event<Vec2> _positionChanged;
    Vec2 _offset;
    bool _dragging = false;
};

} // namespace Core::Quests::Tools
