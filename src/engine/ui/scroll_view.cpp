/*
 * Scrolls by moving the content box, whose anchored position is the only record of the travel.
 * Drags, the wheel and Reveal move it at once, while OnLateUpdate measures the drag's speed,
 * springs back from beyond the ends or coasts. It also raises onValueChanged when the travel
 * differs from the last frame's, whatever moved it. MakeContent must come first, because the
 * travel and range are read from the content without a check.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f, kRestingSpeed = 20, kSpringSeconds = 0.1f, kOverdragShare = 0.35f;
constexpr float kUnitsPerNotch = 160, kBarWidth = 8;

} // namespace

ScrollView::ScrollView() {
    Style& style = InitialStyle();
    style.clips = style.catchesTouches = style.shrinks = true;
}

Box& ScrollView::MakeContent(Axis axis, float gap) {
    // The enum's 0 and 1 also serve as the index of x or y in a Vec2.
    _axis = static_cast<int>(axis);
    _content = Child().Named("Content");
    return IsVertical() ? _content->DockTop().Column(gap)
                        : _content->Anchors({0, 0}, {0, 1}).Pivot(anchor::kLeft).Row(gap);
}

float ScrollView::MeasureHeight(float width) {
    return _content ? _content->PreferredHeight(IsVertical() ? width : _content->PreferredWidth()) : 0;
}

float ScrollView::Travel() const {
    // Scrolling on moves a column up but a row left, hence the minus: a row at x = -300 has
    // travelled 300.
    return IsVertical() ? _content->AnchoredPosition().y : -_content->AnchoredPosition().x;
}

void ScrollView::SetTravel(float travel) {
    _content->SetAnchoredPosition(IsVertical() ? Vec2(0, travel) : Vec2(-travel, 0));
}

float ScrollView::Range() {
    return std::max((_content->ActualSize() - ActualSize())[_axis], 0.f);
}

float ScrollView::ToTravel(Vec2 pixels) const {
    return (IsVertical() ? pixels.y : -pixels.x) / std::max(Node().WorldScale().x, 1e-3f);
}

float ScrollView::NormalizedPosition() {
    const float share = Range() > 0 ? Travel() / Range() : 0;
    // Travel counts from the top, this from the bottom: 150 of 600 gives 0.75. Content that fits
    // gives 1 for a column and 0 for a row.
    return IsVertical() ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    SetTravel(Range() * Clamp01(IsVertical() ? 1 - position : position));
}

void ScrollView::Reveal(Box& item) {
    const Rect view = ScreenRect(), wanted = item.ScreenRect();
    // An item whose lower edge is at 70 in a view that starts at 100 has to move up by 30; one
    // already in view gives 0.
    const Vec2 move = glm::max(view.min - wanted.min, 0.f) + glm::min(view.max - wanted.max, 0.f);
    StopMovement();
    SetTravel(std::clamp(Travel() + ToTravel(move), 0.f, Range()));
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // Content that fits, or a move mainly across the axis, leaves the drag to a listener further
    // up.
    return Range() > 0 && moved[_axis] >= moved[1 - _axis];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Past either end the content follows the finger by only 0.35 of its movement.
    const bool beyond = Travel() < 0 || Travel() > Range();
    SetTravel(Travel() + ToTravel(event.delta) * (beyond ? kOverdragShare : 1));
}

void ScrollView::OnWheel(float notches, Vec2) {
    StopMovement();
    SetTravel(std::clamp(Travel() - notches * kUnitsPerNotch, 0.f, Range()));
}

void ScrollView::OnLateUpdate() {
    const float delta = Time::UnscaledDelta();
    const float travel = Travel(), allowed = std::clamp(travel, 0.f, Range());
    if (_dragging) {
        // Each frame's speed is blended in by its length: a third at 60 frames a second, all of it
        // at 0.05 seconds. A delta of 0 would divide by zero.
        if (delta > 0) _velocity = Lerp(_velocity, (travel - _lastTravel) / delta, delta * 20);
    } else if (std::abs(travel - allowed) > 0.5f) {
        SetTravel(SmoothDamp(travel, allowed, _velocity, kSpringSeconds, delta));
    } else if (std::abs(_velocity) > kRestingSpeed) {
        // The power makes the slowdown the same at any frame rate: 0.05 of the speed is left after
        // one second.
        _velocity *= std::pow(kSpeedLeftAfterASecond, delta);
        SetTravel(travel + _velocity * delta);
    } else {
        StopMovement();
        SetTravel(allowed);
    }
    if (std::exchange(_lastTravel, Travel()) != Travel()) onValueChanged(NormalizedPosition());
}

void ScrollView::Paint(Painter& painter) {
    if (_barColor.a == 0 || Range() < 1 || !IsVertical()) return;
    const Rect view = LocalRect();
    // The bar takes the view's share of the content: a view of 400 with a range of 600 gives 160,
    // or 40 percent.
    const float length = view.Size().y * view.Size().y / (view.Size().y + Range());
    const float bottom = Lerp(view.min.y, view.max.y - length, NormalizedPosition());
    const Vec2 corner{view.max.x + kBarWidth / 2, bottom};
    painter.Fill({.rect = {corner, corner + Vec2(kBarWidth, length)}, .radius = kBarWidth, .color = _barColor});
}

} // namespace engine::ui
