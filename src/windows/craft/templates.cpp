/*
 * Builds the node trees of the craft window, the craft buttons and the job queue, and hands their
 * nodes to the components that drive them. The window grows from the outside in: the sheet, a
 * switcher with its swiped page, then the energy gauge, the recipe grid and the recipe panel in
 * that page. Showing and hiding is mostly left to the components, so the roots assigned here
 * decide which parts appear together. Animations capture Refs to the widgets, because they play
 * after the builders have returned.
 */
#include "windows/craft/templates.h"

#include "foundation/objects/animation_container.h"
#include "foundation/widgets/localized_text_args.h"
#include "kit/motion.h"
#include "kit/sounds.h"
#include "windows/craft/craft_building_window.h"
#include "windows/craft/craft_building_window_switcher.h"
#include "windows/craft/craft_buttons.h"
#include "windows/craft/craft_queue.h"
#include "windows/craft/extended_scroll_rect.h"
#include "windows/craft/resource_group.h"
#include "windows/craft/resource_group_expanded_unit.h"
#include "windows/craft/resource_group_unit.h"
#include "windows/displays/templates.h"
#include "windows/energy/energy_sliders.h"
#include "windows/energy/templates.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/recipes/templates.h"
#include "windows/upgrade/building_upgrade_price.h"
#include "windows/upgrade/templates.h"

namespace {

using engine::AnimationClip;
using kit::Tone;
namespace anchor = kit::anchor;
namespace palette = kit::palette;
namespace sounds = kit::sounds;

// Equals the 1000 of the arrow row less the sheet body's padding of 40 on either side.
constexpr float kPageWidth = 920;

/// A light runs across the button while the craft is at work.
AnimationContainer Sweep(ui::Button& button) {
    auto& light = button.Child<ui::Image>().Fill().SetColor(palette::kConfirm).SetSkin(button._skin);
    // The fill grows with t, and the light turns transparent once t reaches 1, so none of it stays
    // on the button.
    return kit::motion::Clip(light, AnimationClip(0.35f, [light = Ref<ui::Image>(light)](float t) {
                                        light->SetFillAmount(t).SetGroupAlpha(t < 1 ? 1 : 0);
                                    }).At(0.3f, [] { sounds::Play(sounds::Pop()); }));
}

AnimationContainer Shake(ui::Button& button) {
    return kit::motion::Clip(button, AnimationClip(0.35f, [button = Ref<ui::Button>(button)](float t) {
                                         // Three full swings that die away. At t = 0.25 the offset
                                         // is sin(1.5 pi) * 14 * 0.75 = -10.5, and at t = 1 it is
                                         // 0, so the shake leaves no shift behind.
                                         button->SetAnchoredPosition({std::sin(t * 6 * engine::kPi) * 14 * (1 - t), 0});
                                     }).At(0.02f, [] { sounds::Play(sounds::Refusal()); }));
}

CraftButton& BuildButton(ui::Box& row, std::string key, int least, int most) {
    // The key names the node here and is moved into the heading further down, so it must not be
    // read after that.
    auto& button = kit::Button(row, Tone::Confirm).Height(150).Column(0).Padding({12, 4, 12, 16}).Named(key);
    auto& craft = button.Node().Add<CraftButton>();
    craft._minAmount = least;
    craft._maxAmount = most;
    craft._button = button;
    craft._craft = Sweep(button);
    craft._noEnergy = Shake(button);
    kit::OnDark(kit::Heading(button, std::move(key)));

    auto& details = kit::CenteredRow(button);
    // A fixed amount, such as 5 to 5, is already told by the heading. Only a range gets a count,
    // and only then are _root and _amount set.
    if (least != most) {
        craft._root = details.Node();
        craft._amount = LocalizedTextArgs::On(kit::OnDark(kit::Caption(details)), "ui_craft_count");
    }
    auto& cost = kit::Row(details, 2);
    craft._energyRoot = cost.Node();
    kit::Icon(cost, "⚡", 36);
    craft._energy = kit::OnDark(kit::Caption(cost));
    return craft;
}

ResourceGroupUnit& BuildTile(ui::Box& grid) {
    auto& card = kit::CardButton(grid).Column(4).Padding({12, 16, 12, 16}).Named("Recipe");
    auto& unit = card.Node().Add<ResourceGroupUnit>();
    // The component sits on the node that it hides, so disabling a tile takes the whole card away.
    unit._root = card.Node();
    unit._select = card;

    const auto plate = recipes::Plate(card, 130);
    unit._background = plate.background;
    unit._icon = plate.icon;
    // A locked tile loses its plate but keeps its name, which lies outside the switched roots.
    unit._activeRoot = plate.background.Node();
    unit._name = kit::Label(card);
    // The stack of fixed height stays when the dots inside it are hidden, so locking a tile does
    // not change its layout.
    auto& dots = kit::CenteredRow(kit::Stack(card).Height(56), 10);
    unit._innerUnitsRoot = dots.Node();
    unit._innerUnits = recipes::Dots(dots);

    // Shown only while the recipe is locked. The tag's level is filled in by the tile's
    // UpdateInfo.
    auto& veil =
        kit::Veil(card).SetColor(palette::kCard.WithAlpha(0.55f)).Justify(kit::Align::Stretch).Padding({0, 40, 0, 14});
    unit._lockedRoot = veil.Node();
    kit::Icon(veil, "🔒", 84);
    unit._level = LocalizedTextArgs::On(kit::Tag(veil, Tone::Night), "ui_craft_level");
    unit._selectedRoot = kit::Selection(card).Node();
    return unit;
}

/// The panel and the hint fade into each other.
AnimationContainer Reveal(ui::Box& panel, ui::Box& hint, bool open) {
    // The clip belongs to the parent, because the panel and the hint are each inactive at one end
    // of the fade while the parent stays on.
    return kit::motion::Clip(*panel.Node().Parent(), kit::motion::kSeconds,
                             [panel = Ref<ui::Box>(panel), hint = Ref<ui::Box>(hint), open](float t) {
                                 // Visibility of the panel; the hint gets the rest. A quarter of
                                 // the way through closing, the panel is at 0.75 and the hint at
                                 // 0.25.
                                 const float shown = open ? t : 1 - t;
                                 // Active from the first step when opening, and until the last one
                                 // when closing, so the fade can be seen.
                                 panel->SetActive(open || t < 1);
                                 panel->SetGroupAlpha(shown);
                                 // A closing panel refuses taps at once, though it is still
                                 // visible.
                                 panel->SetGroupInteractable(open);
                                 hint->SetActive(shown < 1);
                                 hint->SetGroupAlpha(1 - shown);
                             });
}

ResourceGroupExpandedUnit& BuildPanel(ui::Box& page) {
    // As tall open as closed, so that the tiles above never move under the finger.
    auto& slot = kit::Stack(page).Height(480);
    // Placed on the slot and not on the panel, so that it stays active while the panel is hidden.
    auto& unit = slot.Node().Add<ResourceGroupExpandedUnit>();
    auto& hint = kit::Well(slot).Justify(kit::Align::Center);
    kit::EmptyState(hint, "👆", "ui_craft_choose");
    // Starts hidden, in step with the component's _expanded, which starts false.
    auto& panel = kit::Column(slot, 20).Hidden();
    unit._expand = Reveal(panel, hint, true);
    unit._reduce = Reveal(panel, hint, false);

    auto& card = kit::Card(panel).Grow().Column(0).Padding({32, 0, 0, 24});
    auto& heading = kit::Row(card, 12);
    unit._name = kit::Heading(heading).Left().Grow();
    kit::Caption(heading, "ui_craft_stock");
    unit._currentAmount = kit::Label(heading).Named("Stock");
    unit._hide = kit::LinkButton(heading, "").Named("Fold");
    kit::Icon(unit._hide, kit::icons::kDown, 36).SetColor(palette::kMuted);

    // Reads as a formula: the ingredients and energy, an arrow, then the product with its yield.
    auto& formula = kit::CenteredRow(card, 36).Padding({.right = 32});
    unit._reqs = recipes::Ingredients(formula);
    kit::Icon(formula, "⚡", 72);
    kit::Icon(formula, kit::icons::kArrow, 48).SetColor(palette::kMuted);
    auto& product = kit::Column(formula, 4);
    unit._icons = {kit::Icon(product)};
    unit._amount = kit::Label(product);

    unit._crafts = craft::Buttons(panel);
    return unit;
}

/// Returns the page that is swiped, a column.
ui::Box& BuildSwitcher(CraftBuildingWindow& window, const kit::DialogParts& sheet) {
    auto& switcher = window.Node().Add<CraftBuildingWindowSwitcher>();
    switcher._window = window;

    // Pinned to the top of the frame by its own bottom edge, so the arrows stand above the sheet
    // with a gap between.
    auto& arrows = kit::Row(sheet.frame).Width(1000).Justify(kit::Align::Stretch);
    arrows.Pin(anchor::kTop, {0, kit::kGap}).Pivot(anchor::kBottom);
    switcher._buttonsRoot = arrows.Node();
    switcher._previous = kit::RoundButton(arrows, Tone::Paper, kit::icons::kLeft).Named("Previous");
    switcher._next = kit::RoundButton(arrows, Tone::Paper, kit::icons::kRight).Named("Next");

    auto& scroll = sheet.body.Child<ExtendedScrollRect>();
    auto& page = kit::Column(scroll.MakeContent(ui::Axis::Horizontal, 0), 20).Width(kPageWidth);
    switcher._scrollRect = scroll;
    // One swipe for each side. For side -1 the border lies at -220, the motion points left and the
    // delta is 1; side 1 mirrors this with a delta of -1.
    for (const float side : {-1.f, 1.f}) {
        switcher._swipes.push_back({._clipBorder = kit::Stack(scroll).Pin(anchor::kLeft, {side * 220, 0}),
                                    ._motionDirection = {side, 0},
                                    ._minVelocity = 1200,
                                    ._delta = side < 0 ? 1 : -1});
    }
    // Keyed by the same deltas as the swipes. A swipe to the left has delta 1, whose page comes in
    // from 300 on the right, so the motion carries on in the finger's direction.
    switcher._animations = {{1, kit::motion::SlideIn(page, {300, 0})}, {-1, kit::motion::SlideIn(page, {-300, 0})}};
    // Starts from no offset, so the page has no way to travel.
    switcher._defaultAnimation = kit::motion::SlideIn(page, {0, 0});
    return page;
}

void BuildCraftBuildingWindow(CraftBuildingWindow& window) {
    const auto sheet = dress::Sheet(window, "");
    sheet.body.Column(20).Padding({40, 16, 40, 32});
    window._exit = sheet.close;
    // The camera looks below the building, which lifts it clear of the sheet.
    window._cameraOffset = {0, -52, 0};

    // The page is a column, so the order of the calls below is the order on screen: gauge, tiles,
    // panel.
    auto& page = BuildSwitcher(window, sheet);
    window._energy = energy::Gauge(page);

    auto& grid = kit::Grid(page, 3, 20);
    auto& group = grid.Node().Add<ResourceGroup>();
    // All tiles are made up front, up to the greatest number of recipes. ResourceGroup::Init fills
    // them in this order and hides the spare ones.
    for (int i = 0; i < recipes::kMostRecipes; ++i) group._units.emplace_back(BuildTile(grid));
    // The panel goes on the page and not in the grid, where it would take the place of a tile.
    group._expandedUnit = BuildPanel(page);
    window._resources = group;

    auto& heading = window.Node().Add<CraftBuildingHeading>();
    heading._window = window;
    heading._name = sheet.title;
    heading._level = kit::Tag(sheet.header, Tone::Night, "ui_craft_level");
    heading._levelUp = upgrade::LevelUpButton(sheet.body);
}

// Lays out one job as a row: the picture with its ready badge, the time and progress in the
// middle, and the skip and collect buttons at the end.
void BuildJob(CraftQueueUnit& unit) {
    auto& row = kit::Card(unit).Row(20);
    auto& picture = kit::Stack(row).Size(kit::kIcon);
    unit._image = kit::Icon(picture);
    unit._readyMarker = kit::Badge(picture).Node();

    auto& middle = kit::Column(row, 8).Grow();
    // Covers the time and the bar, so both are switched as one.
    unit._calmRoot = middle.Node();
    unit._time = kit::Label(middle).Left();
    unit._progress = kit::Bar(middle, Tone::Confirm, 20);

    unit._skip = kit::Button(row, Tone::Premium).Named("Skip");
    unit._skipPrice = displays::Price(unit._skip, displays::Look::OnButton);
    // The skip button's own node, so that the button and the price on it come and go together.
    unit._craftingRoot = unit._skip->Node();
    unit._collect = kit::Button(row, Tone::Confirm, "ui_craft_collect");
}

// Constructed during static initialisation, which ties the builder to the window's type.
const WindowTemplate<CraftBuildingWindow> kCraft(BuildCraftBuildingWindow);

} // namespace

CraftButtons& craft::Buttons(ui::Parent parent) {
    auto& row = kit::Grid(parent, 3, 20);
    auto& buttons = row.Node().Add<CraftButtons>();
    // The single craft must stay first, since front() below singles it out. The last button starts
    // at 2, because an amount of 1 has its own button.
    buttons._buttons = {BuildButton(row, "ui_craft", 1, 1), BuildButton(row, "ui_craft_five", 5, 5),
                        BuildButton(row, "ui_craft_max", 2, 99)};
    // The way to a refill, and to buying what is missing.
    buttons._buttons.front()->_ignoreResourceNeed = true;
    return buttons;
}

CraftQueue& craft::Queue(ui::Parent parent) {
    auto& column = kit::Column(parent, kit::kSmallGap);
    auto& queue = column.Node().Add<CraftQueue>();
    // The queue gets the parent for its rows and the function that builds one; BuildJob is not
    // called here.
    queue._unit = {column, BuildJob};
    return queue;
}
