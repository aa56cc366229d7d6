/*
 * Photographs building models into textures for interface pictures. Generate queues a request and
 * starts the Processing routine if it is idle; the routine instantiates each model under the
 * pivot, has Photograph fit the camera and render, then destroys the model. The picture's node
 * also receives a component that releases the texture when the node goes.
 */
#include "region_view/previews/preview_generator.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "region_view/art/landscape.h"
#include "region_view/buildings/building_gfx.h"

namespace {

/// Centres the camera on the model's outline and zooms until that nearly fills the picture.
void FitView(engine::Camera& camera, SceneObject& model) {
    constexpr float kMargin = 1.06f;
    const Mat4 toCamera = camera.WorldToCameraMatrix();
    // The rectangle starts inside out, so the first vertex sets both corners, and a model without
    // vertices leaves it empty.
    engine::Rect outline{Vec2(engine::kInfinity), Vec2(-engine::kInfinity)};
    for (const auto& renderer : model.GetAllInChildren<engine::MeshRenderer>()) {
        const Mat4 transform = toCamera * renderer->Node().LocalToWorld();
        for (const engine::Vertex& vertex : renderer->_mesh->Vertices()) {
            const Vec2 seen = engine::TransformPoint(transform, vertex.position);
            outline = {glm::min(outline.min, seen), glm::max(outline.max, seen)};
        }
    }
    if (outline.IsEmpty()) return;
    // Moves the camera only within its own picture plane; its distance from the model stays the
    // same.
    camera.Node().SetPosition(camera.Node().TransformPoint({outline.Center(), 0}));
    // The size is half the visible height. An outline 30 wide and 10 high at aspect 2 needs
    // max(10, 15) * 1.06 / 2 = 7.95.
    camera._orthographicSize = kMargin * std::max(outline.Size().y, outline.Size().x / camera.Aspect()) / 2;
}

} // namespace

PreviewGenerator& PreviewGenerator::AddTo(SceneObject& parent) {
    auto& studio = parent.AddChild("PreviewGenerator");
    studio.SetLayer(kLayer);
    auto& generator = studio.Add<PreviewGenerator>();
    generator._pivot = studio.AddChild("Pivot");

    const Quat angle = Euler(28, 35, 0);
    auto& camera = studio.AddChild("Camera")
                       .SetLocalPosition(angle * Vec3(0, 0, -200))
                       .SetLocalRotation(angle)
                       .Add<engine::Camera>();
    camera._orthographic = true;
    camera._sun = art::Daylight();
    camera._clearColor = engine::kClear;
    camera._cullingMask = engine::MaskOf(kLayer);
    // Disabled, so it draws only when Photograph calls RenderInto.
    camera.SetEnabled(false);
    generator._camera = camera;
    return generator;
}

Vec2i PreviewGenerator::CalculateResolution(Vec2 size) {
    constexpr int kMultiplicity = 4;
    // The integer division rounds down: 130 by 3 becomes 32 by 0, is raised to 32 by 1, and ends
    // as 128 by 4.
    return glm::max(Vec2i(RoundToInt(size.x), RoundToInt(size.y)) / kMultiplicity, 1) * kMultiplicity;
}

void PreviewGenerator::Generate(const Building& building, Ref<ui::Image> image) {
    if (!Exists()) return;
    _queue.push_back({std::move(image), building});
    if (!_queueWork.Running()) _queueWork.Start(Processing(), *this);
}

Routine PreviewGenerator::Processing() {
    while (!_queue.empty()) {
        const Request request = std::move(_queue.front());
        _queue.pop_front();
        if (!request.image) continue;

        // By then the picture's window has been filled and laid out.
        co_await EndOfFrame();
        // Checked again, because the picture may have been destroyed during the wait.
        if (request.image) {
            const auto model = Global<BuildingGfxCatalog>()[request.building.schemeId].Instantiate(*_pivot);
            model->Init(request.building);
            Photograph(model->Node(), *request.image);
            model->Node().DestroyImmediate();
        }
        co_await NextFrame();
    }
}

void PreviewGenerator::Photograph(SceneObject& model, ui::Image& image) {
    const Vec2i size = CalculateResolution(image.ActualSize());
    const auto result = std::make_shared<engine::RenderTexture>(size);
    // Must be set before FitView, which reads the aspect to choose the zoom.
    _camera->_aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    FitView(*_camera, model);
    _camera->RenderInto(*result);
    image.SetSprite(Sprite(result));
    image.Node().GetOrAdd<RenderTextureDestroyer>().Init(result);
}

void RenderTextureDestroyer::OnDestroy() {
    if (const auto texture = _texture.lock()) texture->Release();
}
