#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigame/model/common/singleton.h"

namespace Emberfold {

/// The camera rig, which looks down on the board at a slant and moves along it.
class MainCamera final : public Singleton<MainCamera> {
public:
    /// The camera that sees the board; empty outside the mini-game.
    static Ref<engine::Camera> Camera() { return Instance() ? Instance()->_mainCamera : nullptr; }
    /// Where the touch meets the board's plane.
    static Vec3 GetWorldPosition(const engine::Touch& touch);

    Ref<engine::Camera> _mainCamera;
    /// Resized together.
    std::vector<Ref<engine::Camera>> _allCameras;

    std::vector<Ref<engine::Camera>> All() const { return _allCameras; }
    /// Where a point of the world is drawn, in screen pixels.
    Vec3 GetCanvasPosition(Vec3 world) const { return {Vec2(_mainCamera->WorldToScreenPoint(world)), 0}; }
    /// The other way: a point just in front of the rig.
    Vec3 FromCanvasPosition(Vec3 canvas) const {
        return _mainCamera->ScreenToWorldPoint({canvas.x, canvas.y, kZDepth});
    }

private:
    static constexpr float kZDepth = 10;
};

} // namespace Emberfold
