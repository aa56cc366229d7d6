#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

/// A window onto a longer box, with inertia and springy ends. It is as large as its content while there is room.
class ScrollView : public Chain<ScrollView, Box>, public IDragListener, public IWheelListener {
public:
    /// The slim bar that shows there is more; clear for none.
    Color _barColor = kClear;
    /// Raised with the normalised position whenever the content has moved.
    Signal<float> onValueChanged;

    ScrollView();

    /// Makes the content, a column or a row, which the template then fills.
    Box& MakeContent(Axis axis, float gap);
    Box& Content() const { return *_content; }

    /// From 0 at the bottom or left to 1 at the top or right.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);
    /// Moves just far enough to show this descendant.
    void Reveal(Box& item);
    void StopMovement() { _velocity = 0; }
    bool IsMoving() const { return _dragging || _velocity != 0; }
    bool IsVertical() const { return _axis == 1; }

    void Paint(Painter& painter) override;
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(float notches, Vec2 position) override;

protected:
    /// How far the view has travelled from the top or left, in canvas units.
    float Travel() const;
    void SetTravel(float travel);
    /// The most that it can travel.
    float Range();

private:
    float MeasureWidth() override { return _content ? _content->PreferredWidth() : 0; }
    float MeasureHeight(float width) override;
    void OnLateUpdate() override;
    /// Screen pixels along the axis as travel.
    float ToTravel(Vec2 pixels) const;

    Ref<Box> _content;
    int _axis = 1;
    bool _dragging = false;
    float _velocity = 0;
    float _lastTravel = 0;
};

} // namespace engine::ui
