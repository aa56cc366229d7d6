#pragma once

#include <deque>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "foundation/timing/unit_routine.h"
#include "server/records/building.h"

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

/// Draws buildings into pictures for the windows, one a frame, in the order they were asked for.
class PreviewGenerator : public Component {
public:
    /// The layer of its studio, which the cameras of the world must leave out.
    static constexpr int kLayer = 9;

    /// A generator with its studio, on a new child object.
    static PreviewGenerator& AddTo(SceneObject& parent);
    /// Multiples of four, and at least that.
    static Vec2i CalculateResolution(Vec2 size);

    Ref<SceneObject> _pivot;
    Ref<engine::Camera> _camera;

    /// Returns at once. The picture gets a texture of its own size, with a clear background.
    void Generate(const Building& building, Ref<ui::Image> image);

private:
    struct Request {
        Ref<ui::Image> image;
        Building building;
    };

    Routine Processing();
    void Photograph(SceneObject& model, ui::Image& image);

    std::deque<Request> _queue;
    UnitRoutine _queueWork;
};

/// Frees a texture's memory together with its object, whoever else still points at the texture.
class RenderTextureDestroyer : public Component {
public:
    void Init(std::shared_ptr<engine::RenderTexture> texture) { _texture = texture; }

private:
    void OnDestroy() override;

    /// Weak, so that a picture that is given one preview after another does not pile them up.
    std::weak_ptr<engine::RenderTexture> _texture;
};
