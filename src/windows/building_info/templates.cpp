/*
 * Builds the widgets of three windows in code and binds them to the windows' public fields, so the
 * window classes never look anything up by name. Each builder starts from a pop-up or dialog
 * frame, fills its body from top to bottom and stores what the window will change later. The
 * recipe rows of the info window are built by a helper, which in turn calls another for their
 * breakdown table. The constants at the end pair each builder with its window type.
 */
#include "windows/build_menu/templates.h"
#include "engine/animation/animator.h"
#include "foundation/widgets/localized_text_args.h"
#include "foundation/widgets/text_args.h"
#include "kit/motion.h"
#include "windows/building_info/craft_building_info_window.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/building_info/craft_info.h"
#include "windows/building_info/craft_ranks.h"
#include "windows/building_info/dirty_point_window.h"
#include "windows/displays/templates.h"
#include "windows/energy/energy_sliders.h"
#include "windows/energy/templates.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/popups/templates.h"
#include "windows/recipes/templates.h"
#include "windows/timers/localized_timer.h"
#include "windows/upgrade/building_upgrade_price.h"
#include "windows/upgrade/templates.h"

namespace {

using engine::AnimationClip;
using kit::Tone;
namespace palette = kit::palette;

void BuildCraftBuildingShortWindow(CraftBuildingShortWindow& window) {
    const auto popUp = dress::PopUp(window, 800);
    window._hide = popUp.outside;
    window._motion = popUp.motion;

    auto& heading = kit::Row(popUp.body, 16);
    window._name = kit::Heading(heading).Left();
    window._levelLocalized = LocalizedTextArgs::On(kit::Tag(heading, Tone::Inform), "ui_craft_level");
    kit::Spacer(heading);
    auto& energy = kit::Row(heading, 4);
    kit::Icon(energy, "⚡", 48);
    window._energy = energy.Node().Add<CraftBuildingShortWindowEnergy>();
    window._energy->_energy = kit::Label(energy);

    auto& crafting = kit::Row(popUp.body, 16);
    window._craft = kit::Button(crafting, Tone::Confirm, "🔨", "ui_craft").Grow();
    window._info = kit::IconButton(crafting, Tone::Card, kit::icons::kInfo, 132).Named("Info");
    // The energy figure sits in the heading and the buttons in a row below, so the window gets
    // both nodes as one set.
    window._craftRoots = {energy.Node(), crafting.Node()};

    window._upgrade = kit::Button(popUp.body, Tone::Inform, "ui_upgrade_buy");
    // The price is built inside the upgrade button, so hiding the button's node hides the price
    // with it.
    window._price = upgrade::Price(window._upgrade, displays::Look::OnButton);
    window._upgradeRoot = window._upgrade->Node();
    window._maxLevel = kit::Label(popUp.body, "ui_upgrade_max_level").SetColor(palette::kMuted).Node();
}

void BuildDirtyPointWindow(DirtyPointWindow& window) {
    const auto popUp = dress::PopUp(window, 680);
    window._hide = popUp.outside;
    window._motion = popUp.motion;
    kit::Heading(popUp.body, "ui_wild_land");

    auto& needs = kit::CenteredRow(kit::Card(popUp.body));
    kit::Icon(needs, "👷", 72);
    window._workersAmount = kit::Heading(needs);
    // The builder only supplies both colours; the window picks one in Init, once the numbers are
    // known.
    window._available = palette::kInk;
    window._notEnough = palette::kDanger;

    auto& time = kit::Row(needs, kit::kSmallGap).Padding({.left = 40});
    kit::Icon(time, "⏳", 64);
    // The timer sits on the outer row, not on the time row that it gets as its root. Switching
    // that root off therefore leaves the timer's own node active.
    auto& timer = needs.Node().Add<LocalizedTimer>();
    timer._root = time.Node();
    timer._args = LocalizedTextArgs::On(kit::Heading(time), "ui_wild_land_time");
    timer._hours = timer._minutes = timer._seconds = true;
    window._duration = timer;

    window._clear = kit::Button(popUp.body, Tone::Confirm, "🪓", "ui_wild_land_clear");
}

// Puts a fixed pattern round a number that is filled in later: with "×{0}", an argument of 3 reads
// ×3.
TextArgs& Pattern(ui::Text& text, std::string pattern) {
    auto& args = text.Node().Add<TextArgs>();
    args._text = std::move(pattern);
    return args;
}

// Cells fall into the five-column grid in the order they are created, so each row must add exactly
// five: a caption, three figures and a total. The headers, energy and yield make 15 cells. One
// cell more or less would shift all that follow.
void BuildBreakdown(CraftInfo& info, ui::Box& details) {
    auto& table = kit::Grid(kit::Well(details), 5, 10);
    for (const char* key : {"", "ui_info_base", "ui_info_recipe", "ui_info_bonus", "ui_info_total"})
        kit::Caption(table, key);

    kit::Caption(table, "ui_info_energy").Left();
    info._baseEnergy = kit::Label(table);
    info._baseEnergyPercent = kit::Label(table);
    info._bonusEnergyPercent = kit::Label(table);
    // The energy total has two texts, which need a row of their own to count as a single cell.
    auto& total = kit::CenteredRow(table, 6);
    info._totalEnergy.emplace_back(Pattern(kit::Label(total), "{0}"));
    info._totalEnergyPercent = kit::Caption(total);

    kit::Caption(table, "ui_info_yield").Left();
    info._baseAmount = kit::Label(table);
    info._baseAmountPercent = kit::Label(table);
    info._bonusAmountPercent = kit::Label(table);
    info._totalAmount.emplace_back(Pattern(kit::Label(table), "{0}"));

    info._positive = palette::kConfirm;
    info._negative = palette::kDanger;
}

// Makes one recipe card, hidden until it is needed, with a summary that is always laid out and
// details that open below it. The CraftInfo sits on the card's own node and is returned for the
// window to keep.
CraftInfo& BuildRecipeRow(ui::Box& list) {
    auto& card = kit::Card(list).Hidden();
    auto& info = card.Node().Add<CraftInfo>();

    auto& summary = kit::Row(card, 16).MinSize(0, kit::kTouchSize);
    info._icons = {kit::Icon(summary)};
    info._name = kit::Heading(summary).Left().Grow();
    auto& lock = kit::Tag(summary, Tone::Night);
    info._reqLevel = LocalizedTextArgs::On(lock, "ui_info_locked");
    auto& figures = kit::Row(summary, 20);
    // These assignments start the lists of totals, and BuildBreakdown appends its own texts to
    // them. It must run later, or its entries would be overwritten and the table's totals would
    // not be filled.
    info._totalEnergy = {Pattern(kit::Label(figures), "⚡{0}")};
    info._totalAmount = {Pattern(kit::Label(figures), "×{0}")};
    info._rank = kit::Icon(summary, {}, 84);
    info._expand = kit::HitArea(summary).Named("Recipe");
    kit::AddClick(*info._expand);
    info._ranks = {{CraftRank::S, "art/ranks/s.svg"},
                   {CraftRank::A, "art/ranks/a.svg"},
                   {CraftRank::B, "art/ranks/b.svg"},
                   {CraftRank::C, "art/ranks/c.svg"},
                   {CraftRank::D, "art/ranks/d.svg"}};

    auto& details = kit::Column(card, 16).Hidden();
    BuildBreakdown(info, details);
    auto& needs = kit::Row(details, 16);
    info._reqs = recipes::Ingredients(needs);
    info._emptyReqs = kit::Caption(needs, "ui_info_no_ingredients").Node();
    kit::Spacer(needs);
    info._tranzit = kit::Button(needs, Tone::Inform, "ui_info_producers");

    // Makes the clip for one state of the row. The boxes are captured as Refs because the clip
    // runs long after this function's locals are gone. The lock is switched through the parent of
    // its text, so the whole tag goes and not just the words.
    const auto look = [details = Ref<ui::Box>(details), figures = Ref<ui::Box>(figures),
                       lock = Ref<SceneObject>(lock.Node().Parent()), expand = info._expand](bool open, bool expanded) {
        // Only the expanded state takes time, for its details fade in with t. The others last zero
        // seconds and switch at once.
        return AnimationClip(expanded ? kit::motion::kSeconds : 0, [=](float t) {
            lock->SetActive(!open);
            figures->SetActive(open);
            expand->SetInteractable(open);
            details->SetActive(expanded);
            details->SetGroupAlpha(t);
        });
    };
    info._animator = card.Node().Add<engine::Animator>();
    // Each name is stored in the info and given to the animator in one expression, so the two
    // can't drift apart. A short row shows figures and can be tapped, a locked one shows the lock
    // instead and can't, and an expanded one is a short one with details.
    info._animator->State(info._short = "short", look(true, false))
        .State(info._locked = "locked", look(false, false))
        .State(info._expanded = "expanded", look(true, true));
    return info;
}

void BuildCraftBuildingInfoWindow(CraftBuildingInfoWindow& window) {
    const auto dialog = dress::Dialog(window, "");
    window._close = dialog.close;
    window._name = LocalizedTextArgs::On(dialog.title, "ui_info_title");

    auto& top = kit::Row(dialog.body);
    window._preview = kit::Icon(top, {}, 300);
    auto& facts = kit::Column(top, 20).Grow();
    auto& level = kit::Row(facts, kit::kSmallGap);
    kit::Icon(level, "⭐", kit::kSmallIcon);
    window._level = kit::Title(level);
    kit::Spacer(level);
    // Both marks are built into the same row, and each goes into a list of its own for the window
    // to switch.
    window._nft = {build_menu::SpecialTag(level).Node()};
    window._generic = {*kit::Tag(level, Tone::Inform, "ui_info_ordinary").Node().Parent()};
    auto& gauge = kit::Row(facts, kit::kSmallGap);
    kit::Icon(gauge, "⚡", kit::kSmallIcon);
    window._energy = energy::Bar(gauge, 36);

    kit::Section(dialog.body, "ui_info_recipes");
    auto& list = kit::List(dialog.body, 16).Content();
    // All rows are made up front, up to the most recipes a building may have, and each starts
    // hidden. The index in _units is also the order on screen.
    for (int i = 0; i < recipes::kMostRecipes; ++i) window._units.emplace_back(BuildRecipeRow(list));
}

// These are constructed during static initialization, which is how the builders become known, as
// no code here calls them directly.
const WindowTemplate<CraftBuildingShortWindow> kShort(BuildCraftBuildingShortWindow);
const WindowTemplate<DirtyPointWindow> kDirtyPoint(BuildDirtyPointWindow);
const WindowTemplate<CraftBuildingInfoWindow> kInfo(BuildCraftBuildingInfoWindow);

} // namespace
