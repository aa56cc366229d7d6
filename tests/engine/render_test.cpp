/*
 * Renders small scenes of plain coloured shapes and checks pixels, draw calls and geometry. The
 * fixture clears to blue and builds unlit red cubes, so a pixel tells whether an object covers it.
 * A test arranges the scene, sets a quality level where the number of calls or samples matters,
 * captures a frame, and reads the picture or the frame's counters. Projection, levels of detail,
 * ray hits, particles and mesh winding are computed without a picture.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/lod_group.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_texture.h"
#include "kit/shapes/shape_builder.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};

/// Puts a picture over the whole screen.
struct Shower : Object, IDrawPass {
    int DrawOrder() const override { return 0; }
    void Draw() override { texture->Present(); }
    // Not owned. It must be set before a frame is drawn, since Draw uses it unasked, and must live
    // as long as frames show it.
    RenderTexture* texture = nullptr;
};

class Rendering : public EngineTest {
public:
    Rendering() { camera->_clearColor = kBlue; }

    /// An unlit red cube, ahead of the camera unless put elsewhere.
    MeshRenderer& Cube(Vec3 position = {0, 0, 10}, float side = 2) {
        // A box is placed by the middle of its base, so half a side down centres the cube on its
        // node.
        const auto mesh = kit::ShapeBuilder().Box({0, -side / 2, 0}, Vec3(side), kRed).Build();
        return kit::AddModel(*root, mesh, position, Material::Unlit());
    }

    Bitmap Capture() {
        // Only the first capture in a test takes the screenshot beforehand; until then a test can
        // work without a display.
        if (!std::exchange(_hasDisplay, true)) Screenshot("rendering");
        return Frame::Capture();
    }

    static Color32 Middle(const Bitmap& picture) { return picture.At(picture.Size().x / 2, picture.Size().y / 2); }
    // Finds the pixel at a world point, which must be in view. Screen y counts from the bottom and
    // picture rows from the top: in a picture 100 high, y 10.7 is row 89.
    Color32 Seen(const Bitmap& picture, Vec3 world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(screen.x), picture.Size().y - 1 - static_cast<int>(screen.y));
    }

    Ref<SceneObject> root = SceneObject::Create();
    // Uses root, and must stay declared after it because members are initialised in that order.
    Ref<Camera> camera = root->AddChild().Add<Camera>();

private:
    bool _hasDisplay = false;
};

TEST_F(Rendering, ScreenPointsAndRaysAgreeInBothProjections) {
    camera->Node().SetPosition({5, 40, -30}).SetRotation(Euler(45, 30, 0));
    const Vec3 point(24, 1, 6);
    for (const bool orthographic : {false, true}) {
        camera->_orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(screen);
        // A ray alone has no depth, so it is cut with the level plane through the point, which
        // must give the point back.
        EXPECT_LT(glm::distance(ray.At(*Plane::Through(point, kUp).Raycast(ray)), point), 0.01f);

        const Vec4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vec4(point, 1);
        // The division by w and the shift from -1..1 to 0..1 lead from clip space to pixels, so
        // the matrices must agree with the camera's own conversion.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(screen)), 0.1f);
    }
}

TEST_F(Rendering, SmallMeshesShareACallAndHiddenOnesCostNothing) {
    Quality::SetLevel(2);
    // Twenty cubes one unit apart form a column through the middle of the view. The three after
    // them are behind the camera, on a masked layer and disabled, and must not be counted.
    for (int i = 0; i < 20; ++i) Cube({0, i - 10, 40}, 1);
    Cube({0, 0, -10});
    Cube().Node().SetLayer(3);
    Cube().SetEnabled(false);
    camera->_cullingMask = ~MaskOf(3);

    EXPECT_EQ(Middle(Capture()), kRed.Bytes());
    EXPECT_EQ(Frame::Counters().draws, 1);
    // A box without its underside has five faces, so ten triangles.
    EXPECT_EQ(Frame::Counters().triangles, 20 * 10);
}

TEST_F(Rendering, AMergedCallShowsEveryChangeInTheNextFrame) {
    Quality::SetLevel(2);
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < 4; ++i) cubes.push_back(&Cube({i * 3.f - 4.5f, 0, 20}));
    const auto red = cubes[3]->_mesh;
    // A second mesh of the same shape, so that the merged call has to join different meshes and
    // not only copies of one.
    const auto repainted = std::make_shared<Mesh>(red->Vertices(), std::vector<Mesh::Indices>{{}});
    repainted->SetTriangles({red->Triangles().begin(), red->Triangles().end()});
    cubes[3]->_mesh = repainted;
    Bitmap picture = Capture();
    for (const auto* cube : cubes) EXPECT_EQ(Seen(picture, cube->Node().Position()), kRed.Bytes());
    EXPECT_EQ(Frame::Counters().draws, 1);

    // The same meshes, placed and tinted anew.
    cubes[0]->Node().SetPosition({-4.5f, 5, 20});
    // The tint multiplies the vertex colour: red times blue leaves black.
    cubes[2]->_tint = kBlue;
    picture = Capture();
    // The place the cube has left must show the background, not its old position.
    EXPECT_EQ(Seen(picture, {-4.5f, 0, 20}), kBlue.Bytes());
    EXPECT_EQ(Seen(picture, cubes[0]->Node().Position()), kRed.Bytes());
    EXPECT_EQ(Seen(picture, cubes[2]->Node().Position()), kBlack.Bytes());

    // Meshes that come, go or change.
    cubes[1]->SetEnabled(false);
    // The vertices change inside a mesh that was already merged, so a result kept by mesh identity
    // alone would still be red.
    auto vertices = repainted->Vertices();
    for (Vertex& vertex : vertices) vertex.color = kGreen.Bytes();
    Mesh::Indices triangles(repainted->Triangles().begin(), repainted->Triangles().end());
    repainted->SetVertices(std::move(vertices));
    repainted->SetTriangles(std::move(triangles));
    const auto& appeared = Cube({0, -5, 20});
    picture = Capture();
    EXPECT_EQ(Seen(picture, cubes[1]->Node().Position()), kBlue.Bytes());
    EXPECT_EQ(Seen(picture, cubes[3]->Node().Position()), kGreen.Bytes());
    EXPECT_EQ(Seen(picture, appeared.Node().Position()), kRed.Bytes());
    EXPECT_EQ(Frame::Counters().draws, 1);
}

TEST_F(Rendering, CopiesThatThinOutShowOnlyThoseLeft) {
    Quality::SetLevel(2);
    struct Cloud : Object, IDrawPass {
        int DrawOrder() const override { return 0; }
        void Draw() override {
            // The list is built anew for each frame from the places, so removing a place removes
            // its copy.
            DrawList list(camera->WorldToCameraMatrix(), camera->ProjectionMatrix(), {});
            for (const Vec3& place : places)
                list.AddCopy(mesh, {.lit = false}, {}, Compose(place, {}, Vec3(2)), kWhite);
            list.Draw();
        }
        Camera* camera;
        kit::MeshPtr mesh = kit::ShapeBuilder().Box({0, -0.5f, 0}, Vec3(1), kRed).Build();
        std::vector<Vec3> places{{-4, 0, 20}, {0, 0, 20}, {4, 0, 20}};
    } cloud;
    // Must be set before the pass is added and drawn, as Draw reads the camera through this
    // pointer.
    cloud.camera = camera.Get();
    Frame::Add(cloud);

    EXPECT_EQ(Seen(Capture(), {4, 0, 20}), kRed.Bytes());
    Step();
    cloud.places.pop_back();
    const Bitmap picture = Capture();
    EXPECT_EQ(Seen(picture, {0, 0, 20}), kRed.Bytes());
    // The third copy was drawn a frame earlier. If its data were still drawn, this pixel would be
    // red.
    EXPECT_EQ(Seen(picture, {4, 0, 20}), kBlue.Bytes());
    EXPECT_EQ(Frame::Counters().triangles, 2 * 10);
}

TEST_F(Rendering, ATextureKeepsWhatWasSeenBeforeThereWasAContext) {
    auto& cube = Cube();
    const auto still = std::make_shared<RenderTexture>(Vec2i(64, 128));
    camera->RenderInto(*still);
    // The cube is gone before the first capture, so the red seen later must come from what the
    // texture recorded.
    cube.Node().DestroyImmediate();
    Step();
    RenderTexture blurred(still->Size());
    blurred.PaintBlurred(still, 3);

    Shower shower;
    shower.texture = &blurred;
    Frame::Add(shower);

    const Bitmap picture = Capture();
    EXPECT_EQ(Middle(picture), kRed.Bytes());
    // The cube does not reach the corner, and the blur must not carry its red there.
    EXPECT_EQ(picture.At(0, 0), kBlue.Bytes());
}

TEST_F(Rendering, APictureStartsBlankWhereAnOldOneOfItsSizeWas) {
    // Without smoothing the camera draws with one sample, as a picture that nobody draws into has.
    Quality::SetLevel(2);
    Cube();
    Shower shower;
    Frame::Add(shower);
    auto old = std::make_unique<RenderTexture>(Vec2i(64, 128));
    camera->RenderInto(*old);
    shower.texture = old.get();
    ASSERT_EQ(Middle(Capture()), kRed.Bytes());

    // Freed first, so that the new texture of equal size may take over its storage, in which the
    // red picture was.
    old.reset();
    RenderTexture fresh(Vec2i(64, 128));
    shower.texture = &fresh;
    EXPECT_NE(Middle(Capture()), kRed.Bytes());
    camera->RenderInto(fresh);
    EXPECT_EQ(Middle(Capture()), kRed.Bytes());
}

TEST_F(Rendering, OnlyTheUpperQualityLevelsSmoothEdges) {
    // Turned edges cross pixels at a slant, so smoothing mixes red and blue there; unsmoothed
    // pixels are one or the other.
    Cube().Node().SetLocalRotation(Euler(0, 0, 20));
    const auto blendedPixels = [&](int level) {
        Quality::SetLevel(level);
        const Bitmap picture = Capture();
        return std::count_if(picture.Data(), picture.Data() + picture.Size().x * picture.Size().y,
                             [](Color32 pixel) { return pixel.r > 0 && pixel.b > 0; });
    };
    EXPECT_EQ(blendedPixels(2), 0);
    EXPECT_GT(blendedPixels(3), 100);
}

TEST_F(Rendering, ACutHidesWhatIsAboveIt) {
    auto& cube = Cube();
    // The cut lies below the middle of the cube, so the view at height 0 passes over what is left;
    // a cut at 50 is above all of it.
    cube._material->SetFloat(Material::kCutHeight, -0.5f);
    EXPECT_EQ(Middle(Capture()), kBlue.Bytes());
    cube._material->SetFloat(Material::kCutHeight, 50);
    EXPECT_EQ(Middle(Capture()), kRed.Bytes());
}

TEST_F(Rendering, DetailFollowsDistanceAndQuality) {
    auto& group = root->AddChild().Add<LodGroup>();
    group.SetLevels({{0.5f}, {0.1f}});
    const auto levelAt = [&](float distance) {
        return group.Node().SetPosition({0, 0, distance}), group.LevelFor(*camera);
    };
    // Farther away, the group falls below 0.5 to its second level and below 0.1 to none. The
    // lowest quality takes the second level already at 1.5.
    EXPECT_EQ(levelAt(1.5f), 0u);
    EXPECT_EQ(levelAt(5), 1u);
    EXPECT_EQ(levelAt(50), std::nullopt);
    Quality::SetLevel(0);
    EXPECT_EQ(levelAt(1.5f), 1u);
}

TEST_F(Rendering, RaysHitTheNearestEnabledBoxAsItIsTurned) {
    const auto box = [&](float z, float yaw) -> BoxCollider& {
        return root->AddChild()
            .SetPosition({2, 0, z})
            .SetRotation(Euler(0, yaw, 0))
            .Add<BoxCollider>(Vec3(), Vec3(1, 1, 6));
    };
    auto& far = box(20, 90);
    // This box is nearer but spans x from 1.5 to 2.5 and misses the ray at x 0. The two turned by
    // 90 degrees reach from -1 to 5, with their front half a unit before their centre, hence 9.5.
    box(5, 0);
    auto& near = box(10, 90);
    EXPECT_EQ(Physics::Raycast({})->collider.Get(), &near);
    EXPECT_NEAR(Physics::Raycast({})->distance, 9.5f, 1e-3f);
    near.SetActive(false);
    EXPECT_EQ(Physics::Raycast({})->collider.Get(), &far);
    // The far box begins at 19.5, beyond the limit of 15.
    EXPECT_FALSE(Physics::Raycast({}, 15));
}

TEST_F(Rendering, ParticlesComeInBurstsOrStreamsAndDie) {
    auto& particles = root->Add<ParticleSystem>();
    particles._lifetime = {1, 1};
    particles._burstCount = 2.5f;
    particles.EmitBurst();
    // The fraction of a burst is dropped: 2.5 gives 2.
    EXPECT_EQ(particles.ParticleCount(), 2);

    particles._rate = 10;
    particles.Play();
    Run(3);
    // At ten a second and one second of life, about ten are alive at a time, and the burst is long
    // gone.
    EXPECT_NEAR(particles.ParticleCount(), 10, 1);
    particles.Stop();
    Run(1.1);
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(Rendering, ShapesFaceOutwardsEvenWhenMirrored) {
    kit::ShapeBuilder shapes;
    // Mirroring reverses the order of a triangle's corners, which has to be turned back to keep
    // its front outside.
    shapes.WithUndersides().Mirrored([](kit::ShapeBuilder& half) {
        half.Box({0, -1, 0}, Vec3(2), kRed)
            .Cone({0, -1, 0}, 1, 2, kRed)
            .Sphere({}, 1, kRed)
            .Roof({0, -1, 0}, Vec3(2), kRed);
    });
    const auto mesh = shapes.Build();
    const auto indices = mesh->Triangles();
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh->Vertices()[indices[i + k]]; };
        EXPECT_GT(glm::dot(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position),
                           corner(0).normal),
                  0);
        // The shapes surround the origin, so a normal that points outwards agrees with the
        // direction of its corner.
        EXPECT_GT(glm::dot(corner(0).position, corner(0).normal), 0);
    }
}

} // namespace
