#pragma once

#include "engine/ui/box.h"
#include "minigame/model/common/singleton.h"
#include "minigame/model/input/handlers.h"

namespace Emberfold {

namespace PlayerInput {

/// Pans the rig with the finger, and keeps it over the board.
class CameraMover final : public Swiper {
public:
    /// World units for a drag across the screen.
    float _speed = 10;
    float _yCounter = 1;
    bool _fixXAxis = true;
    /// The place on the screen that LookAt brings onto its target.
    Ref<ui::Box> _lookPoint;
    /// Added to the board's near and far edges to limit the rig's z.
    float _minYOffset = 0, _maxYOffset = 0;

    bool CanStartSwipe(const Touch&) const override { return true; }
    void Down(const Touch& touch) override { Move(touch); }
    void Swipe(const Touch& touch) override { Move(touch); }
    void Up() override { _previousPosition.reset(); }

    void LookAt(Vec3 point);
    void LookAt(const SceneObject& object) { LookAt(object.Position()); }
    void LookAt(const Component& component) { LookAt(component.Node()); }
    void ClampPosition();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { ClampPosition(); }
    void Move(const Touch& touch);
    void Shift(Vec3 offset);

    std::optional<Vec2> _previousPosition;
};

} // namespace PlayerInput

class CameraMoverSingleton final : public Singleton<CameraMoverSingleton> {
public:
    Ref<PlayerInput::CameraMover> _cameraMover;

    PlayerInput::CameraMover& Mover() const { return *_cameraMover; }
};

} // namespace Emberfold
