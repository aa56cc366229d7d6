#pragma once

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "minigame/model/camera/main_camera.h"

namespace Emberfold {

/// Moves the camera along the board: W and S, or the arrows at twice the speed.
class CameraKeyboardMover final : public Component {
public:
    /// World units a second.
    float _speed = 10;

private:
    static float Axis(engine::Key forward, engine::Key backward) {
        return static_cast<float>(engine::Input::IsHeld(forward) - engine::Input::IsHeld(backward));
    }

    void OnUpdate() override {
        if (ui::InputField::AnyFocused()) return;
        const float arrows = Axis(engine::Key::Up, engine::Key::Down);
        const float vertical = std::clamp(arrows + Axis(engine::Key{'w'}, engine::Key{'s'}), -1.f, 1.f);
        SceneObject& camera = MainCamera::Camera()->Node();
        camera.SetPosition(camera.Position() + engine::kForward * (arrows + vertical) * Time::Delta() * _speed);
    }
};

} // namespace Emberfold
