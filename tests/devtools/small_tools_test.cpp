/*
 * Checks three developer tools by calling their functions directly: a picture of buildings by
 * owner, a generator and reader of enumeration text, and the colour of a frame rate. The fixture
 * supplies the log whose errors the second test takes.
 */
#include "devtools/debug_menu/fps_meter.h"
#include "devtools/debug_menu/pages/region_image.h"
#include "devtools/level_designer/enum_tsv_generator.h"
#include "support/engine_test.h"

namespace {

using SmallTools = EngineTest;

TEST_F(SmallTools, TheRegionImageIncludesItsEdgesAndLeavesTheGamesDiceAlone) {
    const auto at = [](int ownerId, int x, int y) { return Building{.ownerId = ownerId, .x = x, .y = y}; };
    // This is a copy, so equal next numbers at the end show that drawing took none from the shared
    // generator.
    Random untouched = Random::Shared();
    const engine::Bitmap image = DebugMenu::DrawRegionImage({at(7, 1, 1), at(8, 3, 2), at(9, 1, 1)}, 11);

    // x runs 1 to 3 and y 1 to 2, both ends counted. The highest y is row 0, so (1, 1) lands at
    // (0, 1).
    ASSERT_EQ(image.Size(), Vec2i(3, 2));
    EXPECT_EQ(image.At(0, 1), DebugMenu::ComputeColor(7));
    EXPECT_EQ(image.At(2, 0), DebugMenu::ComputeColor(8));
    EXPECT_EQ(image.At(1, 0), engine::Color32());
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(SmallTools, AGeneratedEnumerationReadsBack) {
    using namespace Emberfold::EnumTSVGenerator;
    // The name A comes again at 3: the first one stays and one error is logged.
    EXPECT_EQ(GetPreEnum(Generate({{0, "A"}, {2, "B"}, {3, "A"}}, "Kind")), (Members{{0, "A"}, {2, "B"}}));
    EXPECT_EQ(log.TakeErrors("Auto generated enum Kind contains many A"), 1);
    // A repeated value is refused, and so, on the next line, is a last member without its comma.
    EXPECT_THROW(GetPreEnum("{A = 1, B = 1,}"), engine::FormatError);
    EXPECT_THROW(GetPreEnum("{A = 1}"), engine::FormatError);
}

TEST_F(SmallTools, TheFrameRateIsColouredByItsBand) {
    const Color green{0, 1, 0}, magenta{1, 0, 1}, red{1, 0, 0};
    // The cases stand on both sides of the limits at 30, 15 and 0.
    const std::pair<int, Color> cases[] = {{120, green}, {30, green}, {29, magenta},       {15, magenta},
                                           {14, red},    {0, red},    {-1, engine::kBlack}};
    for (const auto& [fps, color] : cases) EXPECT_EQ(DebugMenu::FPSMeter::GetFpsColor(fps), color) << fps;
}

} // namespace
