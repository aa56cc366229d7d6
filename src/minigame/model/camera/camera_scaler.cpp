/*
 * Refits the cameras when the screen's size changes, storing the new coefficient before announcing
 * it.
 */
#include "minigame/model/camera/camera_scaler.h"

#include "engine/platform/screen.h"
#include "minigame/model/camera/main_camera.h"

namespace Emberfold {

void CameraScaler::OnLateUpdate() {
    if (_previousResolution != engine::Screen::Size()) Fit();
}

void CameraScaler::Fit() {
    _previousResolution = engine::Screen::Size();
    const Vec2 canvas = GetScale(*_canvas);
    const float coefficient = GetScale(*_rectTransform).x / canvas.x;
    Global<Shared>().coefficient = coefficient;
    for (const auto& camera : MainCamera::Instance()->All()) {
        // With a canvas of 1000 by 2000, a rectangle 500 wide and a _size of 4, the coefficient is
        // 0.5 and the result 2000 * 4 / 1000 / 0.5 = 16.
        camera->_orthographicSize = canvas.y * _size / canvas.x / coefficient;
    }
    ScaleChanged()(coefficient);
}

} // namespace Emberfold
