/*
 * Feeds amounts to a warehouse row and checks both the two-decimal text and whether the empty
 * marker is active.
 */
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "windows/warehouse/warehouse_item_info.h"

namespace {

using WarehouseRows = EngineTest;

TEST_F(WarehouseRows, AStoredAmountReadsToTheHundredthWithItsSign) {
    SceneObject& row = SceneObject::Create("Row");
    ui::Text& text = row.AddChild("Count").Add<ui::Text>();
    WarehouseItemInfo info;
    info._count = text.Node().Add<TextArgs>();
    info._count->_text = "{0}.{1}";
    info._emptyRoot = row.AddChild("Empty");

    // The empty flag follows the raw amount, not the text: 0.004 and -0.004 both read 0.00, yet
    // only -0.004 is empty.
    const struct {
        float amount;
        std::string_view shown;
        bool empty;
    } cases[] = {
        {12.5f, "12.50", false},
        {7.999f, "8.00", false},
        {0.004f, "0.00", false},
        {0, "0.00", true},
        {-0.5f, "-0.50", true},
        {-1.25f, "-1.25", true},
        {-0.004f, "0.00", true},
        // Beyond what a 64-bit integer holds, in hundredths or at all.
        {2e17f, "199999996861349888.00", false},
        {1e30f, "1.00AF.00", false},
        {-1e30f, "-1.00AF.00", true},
    };
    // One row serves all cases, so the marker must also switch back off, as from -0.004 to 2e17.
    for (const auto& [amount, shown, empty] : cases) {
        info.UpdateAmount(amount);
        EXPECT_EQ(text.GetText(), shown) << amount;
        EXPECT_EQ(info._emptyRoot->IsActiveSelf(), empty) << amount;
    }
}

} // namespace
