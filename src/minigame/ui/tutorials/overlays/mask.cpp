#include "minigame/ui/tutorials/overlays/mask.h"

#include "engine/platform/screen.h"
#include "minigame/model/camera/main_camera.h"

namespace Emberfold {

void MaskWindow::Init(ui::Box& target, bool hideOnClick, bool visible) {
    _screenOverlap = true;
    _goal = target;
    _goalWorldSpace = nullptr;
    if (!_hole) Surround({{0, 0}, engine::Screen::Size()});

    for (const auto& button : _closeButtons) {
        button->SetInteractable(hideOnClick);
        button->SetListener(this, UI::Windows::Tutorial::Mask::Stop);
    }
    for (const auto& image : _images) image->SetColor(visible ? _visibleMaskColor : _invisibleMaskColor);
    _rim->SetActive(visible);
    _invisBlocker->SetActive(hideOnClick);
}

void MaskWindow::Init(const SceneObject& target, bool hideOnClick, bool visible) {
    // The other Init clears _goalWorldSpace and sets _screenOverlap, so both get their values
    // after this call.
    Init(*_transformMaskable, hideOnClick, visible);
    _goalWorldSpace = target;
    _screenOverlap = false;
}

// The edge belongs to the hole. With a hole from (100, 100) to (300, 300), the point (350, 200) is
// clamped to (300, 200) and so counts as covered.
bool MaskWindow::Covers(Vec2 point) const {
    return _goal && glm::clamp(point, _hole->min, _hole->max) != point;
}

void MaskWindow::OnUpdate() {
    // A tap in the hole may open a neighbour's window, which the player must be able to close again.
    const bool givesWay = !_screenOverlap && ScreenOverlaped();
    ui::BoxOf(*this).SetGroupAlpha(givesWay ? 0 : 1);
    ui::BoxOf(*this).SetGroupBlocksTouches(!givesWay);

    if (!_goal) return;
    if (_goalWorldSpace)
        _transformMaskable->Node().SetPosition(MainCamera::Instance()->GetCanvasPosition(_goalWorldSpace->Position()));

    const engine::Rect target = _goal->ScreenRect();
    Surround({engine::SmoothDamp(_hole->min, target.min, _minVelocity, _smooth, Time::Delta()),
              engine::SmoothDamp(_hole->max, target.max, _maxVelocity, _smooth, Time::Delta())});
}

void MaskWindow::Surround(const engine::Rect& hole) {
    // Kept unrounded, or steps of less than half a pixel would be lost and the hole would stop
    // short of its target.
    _hole = hole;
    // On whole pixels, or seams would show between the strips.
    const auto share = [](Vec2 pixels) { return glm::clamp(glm::round(pixels) / engine::Screen::Size(), 0.f, 1.f); };
    const Vec2 min = share(hole.min), max = share(hole.max);
    // The side strips take the full height and the other two only the width between them, so no
    // translucent strip overlaps another.
    _leftMask->Anchors({0, 0}, {min.x, 1});
    _rightMask->Anchors({max.x, 0}, {1, 1});
    _upMask->Anchors({min.x, max.y}, {max.x, 1});
    _downMask->Anchors({min.x, 0}, {max.x, min.y});
    _rim->Anchors(min, max);
}

} // namespace Emberfold
