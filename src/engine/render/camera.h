#pragma once

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/frustum.h"
#include "engine/scene/scene_object.h"

namespace engine {

class RenderTexture;

/// Looks along its object's forward axis and, while enabled, draws what it sees over the whole screen.
class Camera final : public Component, public IDrawPass {
public:
    static constexpr int kBehindCanvases = -100'000;
    static constexpr int kOverCanvases = 100'000;

    /// The lowest enabled camera, if any: the one that shows the world.
    static Ref<Camera> Main();

    bool _orthographic = false;
    /// Vertical, in degrees.
    float _fieldOfView = 60;
    /// Half the height of an orthographic view.
    float _orthographicSize = 5;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    LayerMask _cullingMask = kAllLayers;
    /// Without one, the camera draws over what is already there.
    std::optional<Color> _clearColor = Color::Hex(0x7cc4ee);
    int _drawOrder = kBehindCanvases;
    /// Width over height; the screen's unless set.
    std::optional<float> _aspect;
    Sun _sun;

    float Aspect() const;
    /// How much of the world, top to bottom, is in view at this distance.
    float ViewHeightAt(float distance) const;
    /// The camera's space has +z ahead.
    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const;
    Frustum ViewFrustum() const { return Frustum::From(ProjectionMatrix() * WorldToCameraMatrix()); }

    /// Screen pixels in x and y; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Puts what the camera sees at this moment into the texture, whether or not the camera is enabled.
    /// The view keeps the camera's aspect and is stretched to fit.
    void RenderInto(RenderTexture& target) const;

    int DrawOrder() const override { return _drawOrder; }
    void Draw() override;

private:
    void OnEnable() override { Frame::Add(this); }
    void OnDisable() override { Frame::Remove(this); }
    void Gather(DrawList& list) const;

    /// For the quality levels that do not draw straight onto the screen.
    std::shared_ptr<RenderTexture> _backBuffer;
    /// Kept for its room, and empty between frames.
    DrawList _list{Mat4(1), Mat4(1), {}};
};

} // namespace engine
