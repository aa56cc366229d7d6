/*
 * Builds the object trees of the build menu and the buildings inventory in code and stores the
 * created widgets in their components' fields. Each window builder makes a dialog, then hands its
 * body to the shared list and banner builders. Rows and details panels are not built along with
 * the window: the list keeps functions that build them on demand. Two helpers outside the unnamed
 * namespace, for a building's display and its special tag, are also used by the cards here.
 */
#include "windows/build_menu/templates.h"

#include "kit/motion.h"
#include "windows/build_menu/build_window.h"
#include "windows/build_menu/buildings_inventory_window.h"
#include "windows/displays/nft_label.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/produced/templates.h"

namespace {

using kit::Tone;
namespace anchor = kit::anchor;

// Pins the level to the parent's top left corner and returns the text alone, since that is what
// the components write to. Cards and the details picture share it.
ui::Text& BuildLevel(ui::Parent parent) {
    auto& pill = kit::Pill(parent, Tone::Inform).Padding(14, 4).Row(4).Pin(anchor::kTopLeft, {14, -14});
    kit::Icon(pill, "⭐", 36);
    return kit::OnDark(kit::Caption(pill));
}

// The holder carries the component and is at the same time the root it gets for the locked state,
// so whatever is put in the holder goes with it.
TownhallDimmer& BuildLock(ui::Box& holder, ui::Text& level) {
    auto& dimmer = holder.Node().Add<TownhallDimmer>();
    dimmer._lockedRoot = holder.Node();
    dimmer._reqLevel = level;
    return dimmer;
}

BuildWindowUnit& BuildCard(ui::Box& row) {
    auto& card = kit::CardButton(row);
    auto& unit = card.Node().Add<BuildWindowUnit>();
    unit._select = card;
    // The display gets a stack of its own because BuildDisplay turns the display's object into a
    // column. On the card itself, that column would also take in the level, the tag, the veil and
    // the selection.
    unit._display = kit::Stack(card).Node().Add<BuildingDisplay>();
    build_menu::BuildDisplay(*unit._display, 250);
    unit._display->_level = BuildLevel(card);
    unit._nft = {build_menu::SpecialTag(card).Pin(anchor::kTopRight, {-14, -14}).Node()};

    auto& veil = kit::Veil(card).Padding({0, 0, 0, 110});
    kit::Icon(veil, "🔒");
    unit._dimmer = BuildLock(veil, kit::Tag(veil, Tone::Night, "ui_build_needs_townhall"));
    unit._selectedRoot = kit::Selection(card).Hidden().Node();
    return unit;
}

void BuildPair(BuildWindowUnitPair& pair) {
    auto& row = ui::BoxOf(pair).Grid(2, 20);
    // A braced list is evaluated left to right, so the first unit is the first card made in the
    // row.
    pair._units = {BuildCard(row), BuildCard(row)};
}

// Works for a component type that has the _action, _button and _root fields. The button's own
// object serves as the root, so the component governs the whole button and not just its caption.
template <class Action>
Action& BuildAction(ui::Box& row, Tone tone, BuildingAction action, const char* name) {
    auto& button = kit::Button(row, tone).Named(name).Grow();
    auto& component = button.Node().Add<Action>();
    component._action = action;
    component._button = button;
    component._root = button.Node();
    return component;
}

void BuildActions(ExpandedBuildWindowUnit& unit, ui::Box& body) {
    auto& row = kit::Row(body);
    auto& cost = kit::Card(row).Grow().AlignSelf(kit::Align::Stretch).Justify(kit::Align::Center);
    unit._buildPrice = displays::Price(cost);
    // Init toggles this red frame through _notEnough, so it marks a cost the player can't cover.
    unit._notEnough = {kit::Selection(cost, kit::palette::kDanger).Node()};

    auto& build = BuildAction<BuildingBuildButton>(row, Tone::Confirm, BuildingAction::Build, "Build");
    build._canBuildRoot = kit::OnDark(kit::Heading(build._button, "ui_build")).Node();
    build._townhallRoot = kit::OnDark(kit::Heading(build._button, "ui_build_to_townhall")).Node();
    auto& look = BuildAction<BuildingActionButton>(row, Tone::Inform, BuildingAction::LookAt, "LookAt");
    kit::OnDark(kit::Heading(look._button, "ui_build_look_at"));
    // ExpandedBuildWindowUnit::Init walks this list, so a button missing from it would get neither
    // its building nor its handler.
    unit._actions = {build, look};
}

/// Shows this share of the body's height.
AnimationContainer Unfold(ui::Box& frame, ui::Box& body, float seconds, Curve share) {
    // The clip outlives this call, so it holds Refs and a copy of the curve. The body is measured
    // on each step, which lets the frame follow content that changes height: with a body 400 high
    // and a share of 0.5, the frame is 200.
    return kit::motion::Clip(frame, seconds, [frame = Ref<ui::Box>(frame), body = Ref<ui::Box>(body), share](float t) {
        frame->Height(body->ActualSize().y * share(t));
    });
}

void BuildDetails(ExpandedBuildWindowUnit& unit, const Ref<ui::ScrollView>& list, const Ref<ui::Box>& listBottom) {
    // The frame clips and its height is animated, while the body docked at its top keeps its full
    // size. The details are therefore uncovered from the top down, not squeezed.
    auto& frame = ui::BoxOf(unit).Clip();
    auto& body = kit::Well(frame).DockTop().Column(16);

    auto& summary = kit::Row(body);
    auto& picture = kit::Stack(summary).Size(200);
    unit._image = kit::Icon(picture, {}, 200);
    unit._level = BuildLevel(picture);
    auto& facts = kit::Column(summary, 8).Grow();
    // Both texts are created, and Init later leaves one of them visible.
    unit._nft = {kit::Caption(facts, "ui_build_special_text").Node()};
    unit._regular = {kit::Caption(facts, "ui_build_regular_text").Node()};
    unit._resources = produced::Tiles(facts);

    auto& children = kit::CenteredRow(facts);
    kit::Caption(children, "ui_build_children");
    unit._childsCount = kit::Label(children);
    unit._childsRoot = children.Node();
    auto& lock = kit::CenteredRow(facts);
    kit::Icon(lock, "🔒", 44);
    unit._dimmer = BuildLock(lock, kit::Label(lock, "ui_build_needs_townhall"));
    BuildActions(unit, body);

    // The share is 0 at the start, 1 at half the time (0.2 of the 0.4 seconds) and 1 at the end,
    // so the frame finishes at the body's full height.
    unit._expand = Unfold(frame, body, 0.4f, {{0, 0, 4}, {0.5f, 1}, {1, 1}});
    unit._reduce = Unfold(frame, body, 0.15f, Curve::EaseIn(1, 0));
    unit._scroll._scrollRect = list;
    unit._scroll._scrollRectTransform = list;
    unit._scroll._content = list->Content();
    // An empty marker at the frame's bottom edge, which travels as the frame grows. Snapping works
    // from this marker and the fixed one at the list's bottom.
    unit._scroll._targetPoint = kit::Stack(frame).Pin(anchor::kBottom);
    unit._scroll._goalPoint = listBottom;
    unit._scroll._smooth = 0.05f;
}

BuildingsList& BuildList(ui::Box& body, const char* emptyKey) {
    auto& scroll = kit::List(body, 20).Grow();
    auto& list = scroll.Node().Add<BuildingsList>();
    list._scrollRect = scroll;
    list._pairs._toClone = {scroll.Content(), BuildPair};
    // The bottom marker is made once, when this lambda is created, and is shared by the panels
    // built later. It is pinned to the scroll view and not to its content, so scrolling rows don't
    // carry it along.
    list._expandedUnitToClone = {
        scroll.Content(), [list = list._scrollRect, bottom = Ref<ui::Box>(kit::Stack(scroll).Pin(anchor::kBottom))](
                              ExpandedBuildWindowUnit& unit) { BuildDetails(unit, list, bottom); }};
    list._emptyRoot = kit::EmptyState(scroll.Content(), "🏗️", emptyKey).Node();
    // Rows join the same parent afterwards, which is why BuildingsList::Init moves the plug to the
    // end again.
    list._endPlug = kit::Stack(scroll.Content()).Node();
    return list;
}

// The windows share this banner and differ just in the button's text.
ShopBanner& BuildBanner(ui::Box& body, const char* buttonKey) {
    auto& card = kit::Card(body).SetColor(kit::palette::kRare.Lighter(0.8f));
    auto& banner = card.Node().Add<ShopBanner>();
    auto& row = kit::Row(card, 16);
    kit::Icon(row, "🏛️");
    kit::Label(row, "ui_banner_title").Left().Grow();
    banner._flipInfo = {kit::RoundButton(row, Tone::Card, kit::icons::kInfo)};
    banner._goToShop = kit::Button(row, Tone::Rare, buttonKey);
    // Starts hidden; the banner receives it together with the button for the information.
    banner._info = kit::Caption(card, "ui_banner_text").ShrinkFloor(1).SetColor(kit::palette::kInk).Hidden().Node();
    return banner;
}

void BuildBuildWindow(BuildWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_build_menu", Tone::Confirm);
    dialog.frame.Grow();
    window._exits = {dialog.close, dialog.backdrop};
    window._buildings = BuildList(dialog.body, "ui_build_menu_empty");
    window._banner = BuildBanner(dialog.body, "ui_banner_market");
}

void BuildBuildingsInventoryWindow(BuildingsInventoryWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_inventory_buildings", Tone::Rare);
    // Capped in height, unlike the build menu, which may grow freely.
    dialog.frame.Grow().MaxHeight(1640);
    window._exits = {dialog.close, dialog.backdrop};
    window._buildings = BuildList(dialog.body, "ui_inventory_buildings_empty");
    window._banner = BuildBanner(dialog.body, "ui_banner_trade");
}

// The window builders are not called directly anywhere here; they are passed on through the
// constructors of these constants.
const WindowTemplate<BuildWindow> kBuild(BuildBuildWindow);
const WindowTemplate<BuildingsInventoryWindow> kInventory(BuildBuildingsInventoryWindow);

} // namespace

// Sets the image, the name and the template for the resource icons but no level; a caller that
// wants one adds it, as BuildCard does.
void build_menu::BuildDisplay(BuildingDisplay& display, float pictureSide) {
    auto& column = ui::BoxOf(display).Column(4);
    display._image = kit::Icon(column, {}, pictureSide);
    display._name = kit::Label(column);
    display._resources._toClone = produced::Icons(column);
}

ui::Box& build_menu::SpecialTag(ui::Parent parent) {
    auto& pill = kit::Pill(parent, Tone::Rare).Padding(16, 6);
    auto& label = pill.Node().Add<NftLabel>();
    label._fakeLabel = kit::OnDark(kit::Caption(pill, "ui_special")).Node();
    label._nftLabel = kit::OnDark(kit::Caption(pill, "NFT")).Node();
    return pill;
}
