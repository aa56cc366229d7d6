/*
 * Turns a camera's settings and its object's pose into matrices, screen coordinates and pictures.
 * Draw and RenderInto both collect the visible renderers through Gather, then clear and draw the
 * list. The point conversions use ViewHeightAt instead of the projection matrix, so a change to
 * either must keep the two in step.
 */
#include "engine/render/camera.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/lod_group.h"
#include "engine/render/quality.h"
#include "engine/render/render_switches.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

void Clear(std::optional<Color> color) {
    // glClear obeys the scissor box and the depth mask, so state left by earlier drawing could
    // keep part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

} // namespace

Ref<Camera> Camera::Main() {
    for (const auto& pass : Frame::Passes()) {
        if (const auto camera = pass.As<Camera>()) return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    return _aspect.value_or(Screen::Size().x / Screen::Size().y);
}

// At 60 degrees and distance 10 this is 2 * 10 * tan 30, about 11.5; an orthographic view ignores
// the distance.
float Camera::ViewHeightAt(float distance) const {
    return 2 * (_orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2));
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Quat back = glm::conjugate(Node().Rotation());
    return Compose(back * -Node().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
    // A far plane level with the near one would make the projection divide by zero.
    const float far = std::max(_farClip, _nearClip + 0.01f);
    if (!_orthographic) return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClip, far);
    const Vec2 half = Vec2(Aspect(), 1) * _orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, far);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(Node().Rotation()) * (world - Node().Position());
    const float height = ViewHeightAt(seen.z);
    // A perspective view has no height at distance zero, so the screen's centre is returned
    // instead of dividing by it.
    if (height == 0) return {Screen::Size() / 2.f, seen.z};
    return {(Vec2(seen) / (Vec2(Aspect(), 1) * height) + 0.5f) * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 across = (Vec2(screen) / Screen::Size() - 0.5f) * Vec2(Aspect(), 1) * ViewHeightAt(screen.z);
    return Node().Position() + Node().Rotation() * Vec3(across, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points under the same pixel give the direction for both projections: spreading out in
    // perspective, parallel in an orthographic view.
    constexpr float kFarEnough = 1000;
    const Vec3 start = ScreenToWorldPoint({screen, _nearClip});
    return {start, Normalized(ScreenToWorldPoint({screen, _nearClip + kFarEnough}) - start)};
}

void Camera::Gather(DrawList& list) const {
    Sun sun = _sun;
    if (!Global<RenderSwitches>().sunlight) sun.color = kBlack;
    list.Reset(WorldToCameraMatrix(), ProjectionMatrix(), sun);
    const Frustum frustum = ViewFrustum();
    LiveSet<Renderer>::ForEach([&](const Renderer& renderer) {
        if (!(_cullingMask & MaskOf(renderer.Node().Layer()))) return;
        if (renderer._lodGroup && renderer._lodGroup->LevelFor(*this) != renderer._lodLevel) return;
        if (frustum.Intersects(renderer.WorldBounds())) renderer.Submit(list, *this);
    });
}

void Camera::RenderInto(RenderTexture& target) const {
    DrawList list(Mat4(1), Mat4(1), {});
    Gather(list);
    target.Paint(
        [list = std::move(list), background = _clearColor.value_or(kClear)]() mutable {
            Clear(background);
            list.Draw();
        },
        Quality::Current().samples);
}

void Camera::Draw() {
    const Quality::Settings& quality = Quality::Current();
    Gather(_list);
    const auto draw = [this] {
        Clear(_clearColor);
        _list.Draw();
    };
    // Without a clear colour the camera must draw over what the screen already shows, which a
    // separate buffer would not hold. An empty list or plain quality gains nothing from one.
    if (!_clearColor || _list.IsEmpty() || (quality.samples == 1 && quality.renderScale == 1)) {
        draw();
    } else {
        // At scale 0.5 a 1080 by 2400 screen gets a 540 by 1200 buffer, kept until the size
        // changes.
        const Vec2i size = glm::max(Vec2i(Screen::Size() * quality.renderScale), 1);
        if (!_backBuffer || _backBuffer->Size() != size) _backBuffer = std::make_shared<RenderTexture>(size);
        _backBuffer->Paint(draw, quality.samples);
        _backBuffer->Present();
    }
    // What was seen is not kept alive past its frame.
    _list.Reset(Mat4(1), Mat4(1), {});
}

} // namespace engine
