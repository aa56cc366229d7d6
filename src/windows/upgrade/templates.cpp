/*
 * Builds the widgets of the upgrade and level-up windows, and the price and level-up button that
 * other templates can place. Each builder lays out its widgets and stores them in the public
 * fields of the component, which fills them later from game data. Both windows share the sections
 * for new buildings and new workers. Pools and card templates receive a build function instead of
 * finished widgets, so their parts are made on demand.
 */
#include "windows/upgrade/templates.h"

#include "kit/motion.h"
#include "kit/sounds.h"
#include "windows/build_menu/templates.h"
#include "windows/framework/dressing.h"
#include "windows/recipes/templates.h"
#include "windows/upgrade/building_level_up_window.h"
#include "windows/upgrade/building_upgrade_window.h"

namespace {

using kit::Tone;
namespace palette = kit::palette;

TownhallAvailableBuildingsDelta& BuildNewBuildings(ui::Box& body) {
    auto& column = kit::Column(body, 4);
    auto& delta = column.Node().Add<TownhallAvailableBuildingsDelta>();
    // The root is the column that holds both heading and strip, so hiding it removes the whole
    // section.
    delta._root = column.Node();
    // The heading doubles as the counter: the delta passes the number of new buildings to it as a
    // text argument.
    delta._count = kit::Section(column, "ui_upgrade_new_buildings");
    delta._displaysRoot = kit::Strip(column, 16).Content().Node();
    // Called for a card that the delta instantiates, so the sizes set here belong to the card and
    // not to the strip.
    delta._template = [](BuildingDisplay& display) {
        // Narrow enough for a fourth card to peep in, which shows that the strip scrolls.
        ui::BoxOf(display).Width(256).Padding(16).AlignSelf(kit::Align::Stretch);
        kit::Card(display).Fill();
        build_menu::BuildDisplay(display, 190);
    };
    return delta;
}

TownhallWorkersDelta& BuildNewWorkers(ui::Box& body) {
    auto& row = kit::Setting(body, "👷", "ui_upgrade_workers");
    auto& delta = row.Node().Add<TownhallWorkersDelta>();
    // The whole row is the root, so label and amount vanish together when no workers are gained.
    delta._root = row.Node();
    delta._amount = kit::Title(row).SetColor(palette::kConfirm);
    return delta;
}

ui::Text& BuildLevel(ui::Box& row, Color color) {
    return kit::OnDark(kit::Title(kit::Disc(row, color, 130)));
}

void BuildOption(BuildingUpgradeOption& option) {
    auto& toggle = ui::BoxOf(option).Child<ui::Toggle>().Named("Option");
    kit::DressCard(toggle);
    // Options cloned under one parent get the same group, which ties their toggles together as
    // alternatives.
    toggle._group = *option.Node().Parent();
    // Connected once, when the option is built. Init swaps only the callback behind
    // OnToggleChange, so a reused option needs no new connection.
    toggle.onValueChanged.Add(&option, &BuildingUpgradeOption::OnToggleChange);
    option._toggle = toggle;
    toggle._disabledColor = palette::kGroove;

    option._icon = kit::Icon(toggle, {}, 120);
    auto& gain = kit::CenteredRow(toggle, 8);
    option._gain = gain.Node();
    kit::Icon(gain, kit::icons::kUp, 36).SetColor(palette::kConfirm);
    option._percent = kit::Heading(gain).SetColor(palette::kConfirm);
    // Both labels are built here; the option then shows the one whose type matches its bonus, or
    // neither when it is unavailable.
    option._bonuses = {{BonusType::Speed, {kit::Label(toggle, "ui_upgrade_speed").Node()}},
                       {BonusType::Volume, {kit::Label(toggle, "ui_upgrade_volume").Node()}}};
    toggle._whenOn = kit::Selection(toggle).Node();
}

void BuildOptions(BuildingUpgradeWindow& window, ui::Box& body) {
    auto& options = kit::Column(body, kit::kSmallGap);
    window._optionsRoots = {options.Node()};
    kit::Section(options, "ui_upgrade_choose");
    // Gives the pool its parent, a grid of two columns, and the function that builds an option.
    window._optionsPool._toClone = {kit::Grid(options, 2), BuildOption};

    auto& outcome = kit::Well(options).Padding({20, 36, 20, 20});
    // The centres of two equal columns lie at 0.25 and 0.75 of the width, so each arrow lines up
    // with one option of the grid. The places must change along with the number of columns.
    for (const float place : {0.25f, 0.75f}) {
        auto& arrow =
            kit::Icon(outcome, kit::icons::kUp, 44).SetColor(palette::kInform).Anchors({place, 1}, {place, 1});
        // Arrows start hidden; EnableClosestArrow shows one when an option is turned on.
        window._arrows.emplace_back(arrow.Hidden().Node());
    }
    window._currentParams = kit::Label(outcome, "ui_upgrade_now").SetColor(palette::kMuted);
    window._nextParams = kit::Label(outcome, "ui_upgrade_next");
    // The outcome appears only once a bonus is chosen, as its texts have no arguments before that.
    window._interactable.emplace_back(outcome.Node());
}

void BuildBuildingUpgradeWindow(BuildingUpgradeWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_upgrade_title");
    window._name = dialog.title;
    window._exitButtons = {dialog.close, dialog.backdrop};

    auto& list = kit::List(dialog.body).Content();
    auto& summary = kit::CenteredRow(list, kit::kGap);
    window._buildingImage = kit::Icon(summary, {}, 340);
    window._currentLevel = BuildLevel(summary, palette::kDisabled);
    kit::Icon(summary, kit::icons::kArrow, 64).SetColor(palette::kMuted);
    window._nextLevel = BuildLevel(summary, palette::kConfirm);

    BuildOptions(window, list);
    window._buildingsDelta = BuildNewBuildings(list);
    window._workersDelta = BuildNewWorkers(list);
    // The window reports the price of the first entry after a purchase, so this list must hold at
    // least one.
    window._prices = {upgrade::Price(kit::Card(dialog.body), displays::Look::Inline)};

    // The buy button and its muted cover share one stack. SetState shows the cover while a choice
    // is due and hides it afterwards, so the buy button itself is never switched.
    auto& buy = kit::Stack(dialog.body);
    window._buyButton = kit::Button(buy, Tone::Confirm, "ui_upgrade_buy");
    auto& cover = kit::Button(buy, Tone::Muted, "ui_upgrade_choose_first");
    cover.SetInteractable(false);
    window._locked = {cover.Node()};
}

void BuildBuildingLevelUpWindow(BuildingLevelUpWindow& window) {
    const auto dialog = dress::RisingDialog(window, "ui_level_up_title", Tone::Premium);
    window._exitButtons = {dialog.close, dialog.backdrop};

    auto& list = kit::List(dialog.body).Content();
    auto& showpiece = kit::Stack(list).Height(460);
    kit::Glow(showpiece, palette::kPremium.WithAlpha(0.55f), 300);
    window._buildingImage = kit::Icon(showpiece, {}, 420);
    auto& medal = kit::Disc(showpiece, palette::kPremium, 150).Pin(kit::anchor::kBottom, {190, 10});
    window._levelText = kit::OnDark(kit::Hero(medal));
    // The clip refers to the image and the medal, so both must exist by now. The medal stays at
    // scale 0 up to key 0.4, swells to 1.25 at 0.8 and settles at 1.
    window._rise = kit::motion::Clip(showpiece, engine::AnimationClip(0.7f)
                                                    .Scale(*window._buildingImage, Curve::Overshoot(0.5f, 1))
                                                    .Scale(medal, {{0, 0}, {0.4f, 0}, {0.8f, 1.25f}, {1, 1}})
                                                    .At(0.05f, [] { kit::sounds::Play(kit::sounds::Fanfare()); }));

    auto& recipes = kit::Column(list, kit::kSmallGap);
    // Heading and recipe row hang under this column, so a level that opens no recipe shows
    // neither.
    window._newItemsFound = recipes.Node();
    kit::Section(recipes, "ui_level_up_recipes");
    window._newRecipePool._toClone = {kit::CenteredRow(recipes), recipes::BuildOpened};
    window._buildingsDelta = BuildNewBuildings(list);
    window._workersDelta = BuildNewWorkers(list);
    window._acceptButton = kit::Button(dialog.body, Tone::Confirm, "ui_level_up_accept");
}

// Objects at namespace scope: their constructors take the builders during static initialisation,
// with no call needed from this code.
const WindowTemplate<BuildingUpgradeWindow> kUpgrade(BuildBuildingUpgradeWindow);
const WindowTemplate<BuildingLevelUpWindow> kLevelUp(BuildBuildingLevelUpWindow);

} // namespace

BuildingUpgradePrice& upgrade::Price(ui::Parent parent, displays::Look look) {
    const auto units = displays::Amounts(parent, look);
    // The component sits on the home node of the amounts, so that Color, which searches below its
    // own node, reaches their texts.
    auto& price = units.Home()->Add<BuildingUpgradePrice>();
    price._units._toClone = units;
    // Text on a button needs lighter colours than text on a card, for the normal price and for the
    // deficit alike.
    const bool onButton = look == displays::Look::OnButton;
    price._enough = onButton ? palette::kOnDark : palette::kInk;
    price._deficit = palette::kDanger.Lighter(onButton ? 0.65f : 0);
    return price;
}

BuildingInfoLevelUp& upgrade::LevelUpButton(ui::Parent parent) {
    auto& holder = kit::Stack(parent);
    auto& widget = holder.Node().Add<BuildingInfoLevelUp>();
    widget._up = kit::Button(holder, Tone::Inform, "ui_upgrade_buy");
    // The price is built inside the button, so the button must be made first, and hiding it hides
    // the price as well.
    widget._price = upgrade::Price(widget._up, displays::Look::OnButton);
    widget._avalableUpRoot = widget._up->Node();
    widget._maxLevelRoot = kit::Label(holder, "ui_upgrade_max_level").SetColor(palette::kMuted).Node();
    return widget;
}
