/*
 * Checks two drawing helpers through the pixels and counters of a rendered frame: one puts a mesh
 * on a canvas, the other draws a mesh at many placements. Both are given the same red triangle at
 * different sizes.
 */
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "kit/kit.h"
#include "region_view/aids/terrain_aids.h"
#include "region_view/previews/canvas_mesh_renderer.h"
#include "support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0};

class RegionAids : public EngineTest {
public:
    /// Faces the camera, with the origin inside it.
    static std::shared_ptr<engine::Mesh> Triangle(float size) {
        std::vector<engine::Vertex> corners;
        for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(0, 1, 0), Vec3(1, -1, 0)})
            corners.push_back({corner * size, engine::kUp, kRed.Bytes()});
        const auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(std::move(corners));
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }

    Ref<engine::Camera> camera = SceneObject::Create().Add<engine::Camera>();
};

TEST_F(RegionAids, AMeshOnACanvasIsDrawnAboutItsBoxInItsColour) {
    auto& widget = kit::Screen(SceneObject::Create(), 0).Child<CanvasMeshRenderer>().Fill();
    widget._color = {0, 1, 0};
    Step();
    Screenshot("canvas-mesh");
    // Set after the widget has already lived through a frame without a mesh. The vertices are red,
    // so green in the middle shows that the widget's colour wins.
    widget.Mesh = Triangle(200);

    const engine::Bitmap picture = engine::Frame::Capture();
    EXPECT_EQ(picture.At(picture.Size().x / 2, picture.Size().y / 2), widget._color.Bytes());
    EXPECT_NE(picture.At(0, 0), widget._color.Bytes());
}

TEST_F(RegionAids, ABatchListDrawsEveryPlacement) {
    struct Batches : engine::Renderer {
        // Has to hold the placements, which lie at z = 20 with y from -6 to 6, or the renderer
        // could be culled.
        engine::Bounds WorldBounds() const override { return engine::Bounds::Around({}, Vec3(100)); }
        void Submit(engine::DrawList& list, const engine::Camera&) const override {
            placements.Draw(list, Triangle(1), *engine::Material::Unlit());
        }

        BatchList placements{2};
    };
    BatchList& placements = SceneObject::Create().Add<Batches>().placements;
    for (int y = -2; y <= 2; ++y) placements.Add(engine::Compose(Vec3(0, y * 3, 20), {}));
    // Two go into a batch, so five placements need 2 + 2 + 1. One triangle each makes the five
    // counted below.
    EXPECT_EQ(placements.BatchCount(), 3u);
    Screenshot("batch-list");
    EXPECT_EQ(engine::Frame::Counters().triangles, 5);

    placements.Clear();
    EXPECT_EQ(placements.BatchCount(), 0u);
}

} // namespace
