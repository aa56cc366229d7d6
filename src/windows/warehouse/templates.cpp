/*
 * Builds the widgets of the warehouse window and hands each to the field of the component that
 * will drive it. BuildWarehouseWindow, held by kWarehouse, puts the filter, the list and the
 * detail panel into one dialog body. Rows and categories come from templates, which get BuildRow
 * and BuildCategory as their builders. What depends on the item shown is left for the components
 * to fill in.
 */
#include "windows/recipes/templates.h"
#include "foundation/widgets/text_args.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/shortage/produce_button.h"
#include "windows/shortage/templates.h"
#include "windows/warehouse/craft_category_filter.h"
#include "windows/warehouse/warehouse_item_info.h"
#include "windows/warehouse/warehouse_window.h"
#include "windows/warehouse/warehouse_window_expanded_unit.h"

namespace {

using kit::Tone;
namespace palette = kit::palette;

// Shared by the rows and the detail panel at different sizes. The half-opaque veil is what
// WarehouseItemInfo::UpdateAmount switches on when the amount is zero or less.
void BuildPicture(WarehouseItemInfo& info, ui::Box& row, float side) {
    const auto plate = recipes::Plate(row, side);
    info._background = plate.background;
    info._image = plate.icon;
    info._emptyRoot = kit::Veil(plate.box).SetColor(palette::kCard.WithAlpha(0.5f)).Node();
}

// The format takes the whole part and two decimals, so 12.5 shows as 12 and a smaller .50.
// TextArgs must sit on the text's own node, since WarehouseItemInfo::Init goes through it to find
// the text to colour.
void BuildCount(WarehouseItemInfo& info, ui::Text& text) {
    info._count = text.Node().Add<TextArgs>();
    info._count->_text = "{0}<size=70%>.{1}</size>";
}

void BuildRow(WarehouseWindowUnit& unit) {
    auto& card = kit::CardButton(unit).Row(16).Padding({14, 10, 0, 14});
    unit._select = card;
    BuildPicture(unit._info, card, 116);

    auto& texts = kit::Column(card, 0).Grow();
    unit._title = kit::Caption(texts).Left();
    BuildCount(unit._info, kit::Heading(texts).Left());

    unit._add = kit::LinkButton(card, "").Padding(0).Named("Add");
    kit::Icon(kit::Disc(unit._add, palette::kConfirm, 72), kit::icons::kPlus, 32);
}

void BuildCategory(CraftCategoryFilterUnit& unit) {
    auto& card = kit::CardButton(ui::BoxOf(unit).Grow()).Column(0).Padding({6, 12, 6, 16});
    unit._select = card;
    unit._background = kit::Picture(card).Fill();
    kit::Selection(card);
    unit._deselectedRoot = kit::Card(card).Fill().Node();
    unit._image = kit::Icon(card, {}, 64);
    unit._name = kit::Caption(card).SetColor(palette::kInk);
}

// The unit for no category is built here directly, while the others are cloned later into the same
// row by the same builder.
CraftCategoryFilter& BuildFilter(ui::Box& body) {
    auto& row = kit::Row(body, kit::kSmallGap);
    auto& filter = row.Node().Add<CraftCategoryFilter>();
    auto& all = kit::Stack(row).Node().Add<CraftCategoryFilterUnit>();
    BuildCategory(all);
    all._image->SetSprite("📦");
    all._name->SetKey("ui_warehouse_all");
    filter._noCategoryUnit = all;
    filter._units._toClone = {row, BuildCategory};
    return filter;
}

// Starts hidden. The root that Expand and Hide switch is the node that carries the component
// itself.
WarehouseWindowExpandedUnit& BuildDetails(ui::Box& body) {
    auto& well = kit::Well(body).Column(20).Hidden();
    auto& unit = well.Node().Add<WarehouseWindowExpandedUnit>();
    unit._activeRoot = well.Node();

    auto& row = kit::Row(well, 20);
    BuildPicture(unit._info, row, 150);
    auto& names = kit::Column(row, 0).Grow();
    unit._itemName = kit::Heading(names).Left();
    unit._craftCategoryName = kit::Caption(names).Left();
    BuildCount(unit._info, kit::Title(row));
    unit._hide = kit::RoundButton(row, Tone::Card, kit::icons::kDown).Named("Fold");

    auto& ways = kit::Row(well, 20);
    unit._produceButton = shortage::Produce(ways);
    const auto buy = shortage::GemButton(ways, "ui_warehouse_buy");
    unit._buy = buy.button;
    unit._buyPrice = buy.price;
    return unit;
}

void BuildWarehouseWindow(WarehouseWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_warehouse");
    dialog.frame.Grow();
    window._exits = {dialog.close, dialog.backdrop};
    window._filter = BuildFilter(dialog.body);
    window._unit = {kit::Grid(kit::List(dialog.body).Grow().Content(), 2, 16), BuildRow};
    window._expandedUnit = BuildDetails(dialog.body);
}

const WindowTemplate<WarehouseWindow> kWarehouse(BuildWarehouseWindow);

} // namespace
