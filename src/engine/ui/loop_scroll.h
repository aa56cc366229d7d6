#pragma once

#include <deque>

#include "engine/ui/box.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Lends a LoopScroll its cells. Indexes run on without end, below zero too.
class ILoopSource {
public:
    virtual ~ILoopSource() = default;

    virtual SceneObject& GetObject(int index) = 0;
    virtual void ReturnObject(SceneObject& target) = 0;
    virtual void ProvideData(SceneObject& cell, int index) = 0;
};

/// An endless row of equal cells that is dragged sideways and comes to rest on a cell's edge.
class LoopScroll : public Chain<LoopScroll, Box>, public IDragListener, public IWheelListener {
public:
    /// From one cell's left edge to the next one's.
    float _pitch = 200;

    LoopScroll();

    /// Starts over with this cell at the left edge.
    void Refill(Ref<ILoopSource> source, int firstIndex = 0);
    /// Glides until this cell is at the left edge, in about this time.
    void ScrollToCell(int index, float seconds);
    bool IsMoving() const { return _dragging || _position != _target; }

    void OnBeginDrag(const PointerEvent&) override { _dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnWheel(float notches, Vec2 position) override;

private:
    void OnLateUpdate() override;
    void ShowVisibleCells();
    Ref<SceneObject> Borrow(int index);

    Ref<ILoopSource> _source;
    std::deque<Ref<SceneObject>> _cells;
    int _firstIndex = 0;
    /// These three count cells.
    float _position = 0;
    float _target = 0;
    float _velocity = 0;
    float _smoothTime = 0;
    bool _dragging = false;
};

} // namespace engine::ui
