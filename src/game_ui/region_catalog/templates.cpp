/*
 * Lays out the region window: a list whose rows come from BuildRow, a refresh button and a busy
 * veil. The region data and the button listeners are filled in later by the window and its rows.
 */
#include "game_ui/region_catalog/region_catalog_window.h"
#include "windows/framework/dressing.h"

namespace {

void BuildRow(RegionCatalogWindowUnit& unit) {
    auto& card = kit::Card(unit).Row(kit::kGap);
    unit._id = kit::OnDark(kit::Label(kit::Disc(card, kit::palette::kInform, 84)));
    // Markup is off, so a region name that contains tags is shown as plain text.
    unit._name = kit::Heading(card).Left().Grow().Markup(false);
    kit::Icon(card, "👥", kit::kSmallIcon);
    unit._chunks = kit::Label(card);
    unit._enter = kit::Button(card, kit::Tone::Confirm, "ui_region_settle");
}

void BuildRegionCatalogWindow(RegionCatalogWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_regions");
    window._exit = dialog.close;
    // Pairs the parent for new rows, the list's content, with the function that builds one, so
    // AddRow can make a row without arguments.
    window._unit = {kit::List(dialog.body).MinSize(0, 400).Content(), BuildRow};
    window._update = kit::Button(dialog.body, kit::Tone::Inform, kit::icons::kRefresh, "ui_regions_refresh");
    window._updatingRoot = kit::BusyVeil(dialog.body).Node();
}

const WindowTemplate<RegionCatalogWindow> kRegionCatalog(BuildRegionCatalogWindow);

} // namespace
