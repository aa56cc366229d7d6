/*
 * Builds gradient images and texts on a fresh canvas and checks the resulting mesh colours and
 * strings, then a few helpers for locations, curves and lists. Gradients are judged through the
 * mesh the image builds, by looking up the colour at a chosen point. Text tests set a pattern or
 * key first and arguments afterwards, because the text shown is made from both.
 */
#include "engine/platform/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/objects/geometry_extentions.h"
#include "foundation/objects/object_extentions.h"
#include "foundation/objects/transform_location.h"
#include "foundation/widgets/gradient_extensions.h"
#include "foundation/widgets/gradient_image.h"
#include "foundation/widgets/gradient_image_data.h"
#include "foundation/widgets/localized_text_args.h"
#include "foundation/widgets/text_args.h"
#include "support/engine_test.h"

namespace {

using engine::Color32;

class FoundationWidgets : public EngineTest {
protected:
    /// The colour of the vertex at these shares of the image's width and height.
    Color32 ColorAt(GradientImage& image, Vec2 share) {
        const ui::MeshBuilder mesh = image.BuildMesh(painter);
        // Positions are compared exactly, so the share must fall on a corner of a subdivided quad.
        // If no vertex is there, the index equals the vertex count, and at() throws as long as
        // there are no more colours than vertices.
        const auto vertex = std::ranges::find(mesh.vertices, Vec3(image.LocalRect().At(share), 0));
        return mesh.colors.at(static_cast<size_t>(vertex - mesh.vertices.begin()));
    }

    ui::Canvas& canvas = SceneObject::Create("Canvas").Add<ui::Canvas>();
    ui::Painter painter;
};

TEST_F(FoundationWidgets, GradientsBlendInLinearLightAlongTheirAxis) {
    auto& image = canvas.Child<GradientImage>().Size(400, 200);
    image._startColor = engine::kBlack;
    // Each subdivision splits a quad into four, so two make 16 quads, with 16 * 4 = 64 vertices
    // and 16 * 6 = 96 triangle indices.
    image._subdivisions = 2;
    EXPECT_EQ(image.BuildMesh(painter).vertices.size(), 64u);
    EXPECT_EQ(image.BuildMesh(painter).triangles.size(), 96u);

    // Each pair names an angle and the point where its gradient starts; the end is the mirrored
    // point. 0° starts at the left edge, 90° at the bottom, and 135° at the lower right corner.
    for (const auto& [angle, start] :
         {std::pair{0.f, Vec2(0, 0.5f)}, {90.f, {0.5f, 0}}, {180.f, {1, 0.5f}}, {135.f, {1, 0}}}) {
        image._angle = angle;
        EXPECT_EQ(ColorAt(image, start).r, 0) << angle;
        // Half of full light is 188 as an sRGB byte; blending the bytes directly would give about
        // 128.
        EXPECT_EQ(ColorAt(image, Vec2(0.5f)).r, 188) << angle;
        EXPECT_EQ(ColorAt(image, Vec2(1) - start).r, 255) << angle;
    }

    image._calculationMode = GradientImage::CalculationMode::Radial;
    image._startColor = Color::From({128, 128, 128, 128});
    image.SetColor(Color::From({255, 128, 0, 255}));
    // The image's own colour tints the gradient: at the centre green is 128 * 128 / 255, about 64,
    // and blue is 128 * 0. The corner shows the tint alone, as the far colour is white.
    EXPECT_EQ(ColorAt(image, Vec2(0.5f)), (Color32{128, 64, 0, 128}));
    EXPECT_EQ(ColorAt(image, Vec2(1)), (Color32{255, 128, 0, 255}));
}

TEST_F(FoundationWidgets, AGradientColoursTheImagesOwnQuadsAndKeepsTheirRoundCorners) {
    auto& image = canvas.Child<GradientImage>().Size(400, 200);
    image.SetColor(engine::kWhite).SetSkin({.radius = 30, .lip = 10});
    image._startColor = engine::kBlack;
    image._angle = 90;
    image._subdivisions = 1;

    const ui::MeshBuilder mesh = image.BuildMesh(painter);
    // The lip and the face, each split into four.
    ASSERT_EQ(mesh.pieces.size(), 2u);
    EXPECT_EQ(mesh.vertices.size(), 32u);
    // The outline still carries the skin's radius of 30, so splitting the face has not squared its
    // corners.
    EXPECT_EQ(mesh.pieces[1].outline.z, 30);
    EXPECT_EQ(mesh.normals, std::vector(32, Vec3(0, 0, 1)));
    // Lower points are darker, on the lip and on the face alike.
    const auto lowest = std::ranges::min_element(mesh.vertices, {}, [](Vec3 p) { return p.y; });
    // The extremes are sought over both pieces at once, and an index into the vertices serves for
    // the colours too.
    const auto highest = std::ranges::max_element(mesh.vertices, {}, [](Vec3 p) { return p.y; });
    EXPECT_EQ(mesh.colors[static_cast<size_t>(lowest - mesh.vertices.begin())].g, 0);
    EXPECT_EQ(mesh.colors[static_cast<size_t>(highest - mesh.vertices.begin())].g, 255);

    // A picture's one quad takes the gradient as well.
    image.SetSprite("📦");
    EXPECT_EQ(image.BuildMesh(painter).pieces.size(), 1u);
}

TEST_F(FoundationWidgets, GammaIsTakenOutOfColoursButNotOfAlpha) {
    auto& data = canvas.Node().Add<GradientImageData>();
    data._colors = {{0, 0, 1, 0}, {1, 0, 1, 1}};
    const Color middle = GradientExtensions::EvaluateGamma({{{0, data._colors[0]}, {1, data._colors[1]}}}, 0.5f);
    // Blending comes first and gives red 0.5; taking gamma out then leaves about 0.22 of full,
    // byte 55. Done the other way round, red would be 128. Alpha stays at one half, which rounds
    // to 128.
    EXPECT_EQ(middle.Bytes(), (Color32{55, 0, 255, 128}));
}

TEST_F(FoundationWidgets, LocalizedTextFollowsTheLanguageAndFallsBackWithAWarning) {
    auto& text = canvas.Child<ui::Text>().Named("Timer");
    LocalizedTextArgs::On(text, "time_m").SetArgs(5);
    EXPECT_EQ(text.GetText(), "5m ");
    // No new SetArgs follows, so the component must remember the 5 and rewrite the text itself.
    engine::Localization::SetLanguage("Spanish");
    EXPECT_EQ(text.GetText(), "5min ");

    // The doubled backslash puts a literal \n into the text. The warning quotes it as it stands,
    // while the text shown at the end has a real line break. With no entry for the key, the
    // component uses this text as its pattern.
    auto& other = canvas.Child<ui::Text>().Named("Level").SetText("Level {0}\\nnext");
    auto& missing = LocalizedTextArgs::On(other, "nowhere");
    EXPECT_EQ(log.Count(R"([Localization]No loc, key:"nowhere", default:"Level {0}\nnext". at Level.Canvas)"), 1);
    missing.SetArgs(5);
    EXPECT_EQ(other.GetText(), "Level 5\nnext");
}

TEST_F(FoundationWidgets, TextArgsKeepsItsPattern) {
    auto& text = canvas.Child<ui::Text>().SetText("{0}/{1:0.0}");
    auto& args = text.Node().Add<TextArgs>();
    args.SetArgs(1, 2);
    // The text already reads "1/2.0" and has no placeholders left, so a second call works only
    // from the stored pattern.
    args.SetArgs("all", 3);
    EXPECT_EQ(text.GetText(), "all/3.0");
}

TEST_F(FoundationWidgets, LocationsCurvesAndLists) {
    const TransformLocation origin({10, 0, 0}, Euler(0, 90, 0));
    // A quarter turn about y takes (1, 2, 3) to (3, 2, -1), and the origin's 10 along x is then
    // added.
    EXPECT_LT(glm::distance(TransformLocation({1, 2, 3}, {}).RelativeTo(origin).Position, Vec3(13, 2, -1)), 1e-5f);
    EXPECT_EQ(TransformLocation::Lerp({}, origin, 1.5f).Position, origin.Position);
    // At one half the weights are 1/4, 1/2 and 1/4: x = 2/2 + 4/4 = 2 and y = 4/2 = 2.
    EXPECT_EQ(Vector3Extentions::GetBezieBoint({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, 0.5f), Vec3(2, 2, 0));

    std::vector<Ref<ui::Box>> rows;
    const Template<ui::Box> row(canvas, [](ui::Box& box) { box.Size(100).Pin(ui::anchor::kTopLeft); });
    // Destroying the first row behind the list's back makes the later Spawn and DestroyAll cope
    // with a row that is already gone.
    ComponentListExtentions::Spawn(rows, row)->Node().DestroyImmediate();
    const auto kept = ComponentListExtentions::Spawn(rows, row);
    EXPECT_LT(glm::distance(Vec2(RectExtentions::GetCenter(*kept)), kept->ScreenRect().Center()), 0.01f);
    ComponentListExtentions::DestroyAll(rows);
    Step();
    EXPECT_TRUE(rows.empty() && !kept);
}

} // namespace
