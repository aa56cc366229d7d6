#include "kit/kit.h"
#include "region_view/previews/preview_generator.h"
#include "support/screen_test.h"

namespace {

class RegionModels : public ScreenTest {};

TEST_F(RegionModels, Gallery) {
    auto& generator = PreviewGenerator::AddTo(SceneObject::Create());
    auto& screen = kit::Screen(SceneObject::Create(), 0);
    kit::Wallpaper(screen, kit::palette::kSky);
    auto& grid = kit::Grid(screen, 4, 4).Padding(4);
    for (const int scheme : {1, 101, 102, 103, 201, 202, 203, 301, 302, 303, 601, 701, 1001, 9}) {
        for (const int level : {1, 6}) {
            generator.Generate({.schemeId = scheme, .level = level, .code = level == 1 ? "00-00010203" : "03-05040300"},
                               kit::Icon(grid, {}, 264));
        }
    }
    Look("region-models");
}

} // namespace
