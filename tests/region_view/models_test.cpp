/*
 * Checks the building models: previews rendered into pictures, buildings put together from a code
 * string, and the pooled effect that reveals a building. The generator spreads its requests over
 * frames and the pool hands its members out again, so the tests step in small stretches and
 * compare which object comes when.
 */
#include "engine/render/texture.h"
#include "kit/kit.h"
#include "region_view/buildings/generated_building_gfx.h"
#include "region_view/effects/particle_effects.h"
#include "region_view/effects/templates.h"
#include "region_view/previews/preview_generator.h"
#include "support/screen_test.h"

namespace {

class RegionModels : public ScreenTest {
public:
    static Ref<BuildingGfx> Model(const Building& building) {
        const auto gfx = Global<BuildingGfxCatalog>()[building.schemeId].Instantiate();
        gfx->Init(building);
        return gfx;
    }

    Ref<PreviewGenerator> generator = PreviewGenerator::AddTo(SceneObject::Create());
    Ref<ui::Canvas> screen = kit::Screen(SceneObject::Create(), 0);
};

TEST_F(RegionModels, EverySchemeHasAPreviewAtItsFirstAndLastLevel) {
    kit::Wallpaper(screen, kit::palette::kSky);
    auto& grid = kit::Grid(screen, 4, 4).Padding(4);
    for (const int scheme : {1, 101, 102, 103, 201, 202, 203, 301, 302, 303, 601, 701, 1001, 9}) {
        generator->Generate({.schemeId = scheme, .level = 1, .code = "00-00010203"}, kit::Icon(grid, {}, 264));
        generator->Generate({.schemeId = scheme, .level = 6, .code = "03-05040300"}, kit::Icon(grid, {}, 264));
    }
    Look("region-models");
    for (const auto& picture : grid.Node().GetAllInChildren<ui::Image>()) EXPECT_TRUE(picture->GetSprite());
}

TEST_F(RegionModels, PreviewsComeOneAFrameAndSkipPicturesThatAreGone) {
    std::vector<Ref<ui::Image>> pictures;
    for (int i = 0; i < 4; ++i)
        generator->Generate({.schemeId = 1}, pictures.emplace_back(kit::Icon(screen).Size(130.5f, 97.4f)));
    pictures[1]->Node().DestroyImmediate();
    Step();
    // Sides are cut down to a multiple of four, 130.5 to 128 and 97.4 to 96. The last check shows
    // the lower limit: 2 by 3 becomes 4 by 4.
    EXPECT_EQ(pictures[0]->GetSprite().GetTexture()->Size(), Vec2i(128, 96));
    EXPECT_FALSE(pictures[2]->GetSprite());
    // The destroyed picture costs no frame of its own: this step passes over it and renders the
    // third.
    Step();
    EXPECT_TRUE(pictures[2]->GetSprite());
    EXPECT_FALSE(pictures[3]->GetSprite());
    EXPECT_EQ(PreviewGenerator::CalculateResolution({2, 3}), Vec2i(4, 4));
}

TEST_F(RegionModels, AStrangeCodeStillGivesABuilding) {
    const auto gfx = Model({.schemeId = 1001, .code = "0Z-1Z01"});
    // The code is read in pairs of base 36 digits: 0Z is 35 and 1Z is 36 + 35 = 71. Neither is
    // found, yet the building still gets three renderers.
    EXPECT_EQ(log.TakeErrors("There is no 35 in baseTemplates"), 1);
    EXPECT_EQ(log.Count("There is no id 71 in Big"), 1);
    EXPECT_EQ(gfx->Node().GetAllInChildren<engine::MeshRenderer>().size(), 3u);

    const InnerBuildingsCatalog sparse{{{InnerBuildingSize::Small, {{}}}}};
    EXPECT_EQ(sparse.Get(InnerBuildingSize::Small, 1), nullptr);
    EXPECT_EQ(sparse.Get(InnerBuildingSize::Big, 1), nullptr);
    // Small exists and just lacks the id, so the one error comes from Big, which the catalogue
    // does not have.
    EXPECT_EQ(log.TakeErrors("no category"), 1);
}

TEST_F(RegionModels, TheRevealGivesMaterialsBackAndOutlivesItsBuilding) {
    ComponentPool<BuildingBuild> pool(BuildBuildEffect, nullptr);
    const auto kept = Model({.schemeId = 203}), removed = Model({.schemeId = 203});
    const auto first = pool.Get(), second = pool.Get();
    first->Init(kept->Node());
    second->Init(removed->Node());
    const auto renderer = kept->Node().GetInChildren<engine::MeshRenderer>();
    Run(0.8);
    EXPECT_NEAR(*renderer->_material->cutHeight, renderer->WorldBounds().Center().y, 1);

    removed->Node().Destroy();
    Run(1.4);
    // The material set for the reveal is taken off again at its end. The second effect has freed
    // itself although its building is gone, so releasing it once more by hand is refused.
    EXPECT_EQ(renderer->_material, nullptr);
    EXPECT_TRUE(second->Free());
    EXPECT_THROW(second->Release(), InvalidOperationError);
    EXPECT_EQ(pool.Get(), first);

    // The oldest free member comes first, in whatever order they were given back; one taken by hand is skipped.
    EXPECT_EQ(pool.Get(), second);
    // Both members are out, so the pool has to make a new one.
    const auto third = pool.Get();
    EXPECT_TRUE(third != first && third != second);
    for (const auto& member : {third, first, second}) PooledComponentExtentions::TryRelease(member);
    EXPECT_EQ(pool.Get(), first);
    second->Take();
    EXPECT_EQ(pool.Get(), third);
    const auto fourth = pool.Get();
    EXPECT_TRUE(fourth != first && fourth != second && fourth != third);
}

} // namespace
