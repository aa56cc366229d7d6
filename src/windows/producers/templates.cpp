/*
 * Builds the widgets of the resource window and stores them in the fields of the components that
 * will drive them. BuildResourceWindow is the entry point, handed to the WindowTemplate constant
 * at the end; it lays out the dialog, calls the builders for the sort menu and the promotion, and
 * passes BuildProducer on as a function for the rows. The code sets references, text keys and
 * trigger names, but no player data. A trigger name stored in a component has to equal a state
 * name of its animator, or the trigger finds no state.
 */
#include "windows/build_menu/templates.h"
#include "engine/animation/animator.h"
#include "foundation/widgets/localized_text_args.h"
#include "kit/motion.h"
#include "windows/build_menu/building_display.h"
#include "windows/craft/craft_buttons.h"
#include "windows/craft/templates.h"
#include "windows/displays/resource_price.h"
#include "windows/displays/templates.h"
#include "windows/energy/energy_sliders.h"
#include "windows/energy/templates.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/produced/resource_units.h"
#include "windows/producers/resource_display.h"
#include "windows/producers/resource_promoution.h"
#include "windows/producers/resource_window.h"
#include "windows/producers/resource_window_sort.h"
#include "windows/producers/resource_window_unit.h"
#include "windows/producers/resource_window_units.h"
#include "windows/recipes/templates.h"
#include "windows/shortage/templates.h"
#include "windows/upgrade/building_upgrade_price.h"
#include "windows/upgrade/templates.h"

namespace {

using displays::Look;
using engine::AnimationClip;
using kit::Tone;
using Case = ResourceWindowUnit::Case;
namespace anchor = kit::anchor;
namespace palette = kit::palette;

/// Gives the host an animator whose triggers "hide" and "show" do that to the box. It starts hidden.
engine::Animator& Revealer(SceneObject& host, ui::Box& box) {
    // The clips run after this function has returned, so they hold their own copy of this
    // reference.
    const Ref<ui::Box> target = box.Hidden();
    // The animator sits on the host, so switching the box off leaves the node that must show it
    // again untouched.
    return host.Add<engine::Animator>()
        .State("hide", AnimationClip(0, [target](float) { target->SetActive(false); }))
        .State("show", AnimationClip(kit::motion::kSeconds, [target](float t) {
                   // Repeated at every step of the clip, because an earlier "hide" has left the
                   // box inactive. "hide" has length 0 and acts at once, while "show" fades in
                   // with t as the opacity.
                   target->SetActive(true);
                   target->SetGroupAlpha(t);
               }));
}

// Fills the part of the card that stays in view while the details are folded away. It has to run
// before the rest of BuildProducer, which appends to lists that are begun here.
void BuildSummary(ResourceWindowUnit& unit, ui::Box& card) {
    auto& row = kit::Row(card, 20);
    auto& display = row.Node().Add<BuildingDisplay>();
    unit._display = display;
    display._image = kit::Icon(row, {}, 190);
    // The row is about one product, so it lists no others.
    display._resourceUnits = row.Node().Add<ResourcesUnitsPool>();

    auto& facts = kit::Column(row, 8).Grow();
    auto& heading = kit::Row(facts, kit::kSmallGap);
    display._name = kit::Heading(heading).Left();
    unit._nftParts = {build_menu::SpecialTag(heading).Node()};
    kit::Spacer(heading);
    auto& standing = kit::Row(heading, 6);
    unit._ids = {LocalizedTextArgs::On(kit::Caption(standing), "ui_producer_number")};
    kit::Icon(standing, "⭐", 40);
    display._level = kit::Label(standing);

    auto& recipe = kit::Row(facts, 8);
    kit::Icon(recipe, "⚡", 44);
    unit._energyPerCraft = kit::Label(recipe);
    kit::Icon(recipe, kit::icons::kArrow, 36).SetColor(palette::kMuted);
    const auto plate = recipes::ColorPlate(recipe, 68);
    unit._resourceBackground = plate.background;
    unit._resourceImage = plate.icon;
    unit._amount = kit::Label(recipe);
    kit::Spacer(recipe);
    // Puts a tag into the recipe row and registers it for one case. What is registered is the
    // parent of the node that Tag returns, not that node itself.
    const auto status = [&](Case shownIn, Tone tone, std::string key) {
        unit._cases.push_back({shownIn, {*kit::Tag(recipe, tone, std::move(key)).Node().Parent()}});
    };
    // Ready gets no tag. The other three cases get a second entry in _cases later, from BuildCase,
    // so a search that stopped at the first match would find the tag and miss the column.
    status(Case::NeedLevel, Tone::Premium, "ui_producer_low");
    status(Case::NeedBuild, Tone::Inform, "ui_producer_unbuilt");
    status(Case::NeedTownhall, Tone::Night, "ui_producer_locked");

    auto& gauge = kit::Row(facts, kit::kSmallGap);
    unit._energy = energy::Bar(gauge, 24);
    // Assigns the whole list, so it must come before BuildProducer appends the visit link, which
    // would otherwise be lost.
    unit._buildedRoots = {standing.Node(), gauge.Node()};
    // Covers the summary row alone. The details lie outside it, so their buttons keep their own
    // taps.
    unit._select = kit::HitArea(row).Named("Producer");
    kit::AddClick(*unit._select);
}

// Adds a column to the details and registers it under the given case, after any tag that
// BuildSummary registered for the same case.
ui::Box& BuildCase(ResourceWindowUnit& unit, ui::Box& details, Case shownIn) {
    auto& column = kit::Column(details, kit::kSmallGap);
    unit._cases.push_back({shownIn, {column.Node()}});
    return column;
}

// Shared by the two cases that ask for a price, levelling up and building, to show what the player
// holds beside what it costs.
ResourceAvalablePrice& BuildHoldings(ui::Box& column) {
    auto& row = kit::CenteredRow(column, 20);
    kit::Caption(row, "ui_missing_balance");
    return displays::Holdings(row);
}

void BuildProducer(ResourceWindowUnit& unit) {
    auto& card = kit::Card(unit);
    BuildSummary(unit, card);
    auto& details = kit::Column(card, 0);
    // The details start hidden, so a new row shows just its summary until "show" is triggered.
    unit._animator = Revealer(unit.Node(), details);
    unit._expand = "show";
    unit._reduce = "hide";

    unit._craftButtons = craft::Buttons(BuildCase(unit, details, Case::Ready));

    auto& low = BuildCase(unit, details, Case::NeedLevel);
    unit._level = LocalizedTextArgs::On(kit::Label(low), "ui_producer_needs_level");
    unit._levelUp = kit::Button(low, Tone::Inform, "ui_upgrade_buy");
    // The price is laid out inside the button, so the button has to exist first.
    unit._price = upgrade::Price(unit._levelUp, Look::OnButton);
    unit._avalable = BuildHoldings(low);

    auto& unbuilt = BuildCase(unit, details, Case::NeedBuild);
    unit._build = kit::Button(unbuilt, Tone::Confirm, "ui_build");
    unit._buildPrice._toClone = displays::Amounts(unit._build, Look::OnButton);
    unit._avalableBuildPrice = BuildHoldings(unbuilt);

    auto& locked = BuildCase(unit, details, Case::NeedTownhall);
    unit._minTownhallLevel = LocalizedTextArgs::On(kit::Label(locked), "ui_producer_needs_townhall");
    unit._tranzitToTownhall = kit::Button(locked, Tone::Inform, "ui_build_to_townhall");

    unit._tranzit = kit::LinkButton(details, "ui_producer_visit");
    // The link hangs in the details and not in a case's column, so _cases does not govern it; it
    // is listed with the number, level and energy gauge instead.
    unit._buildedRoots.emplace_back(unit._tranzit->Node());
}

SortButton& BuildSortChoice(ui::Box& menu, SortType type, std::string key) {
    auto& card = kit::CardButton(menu).Justify(kit::Align::Center);
    auto& choice = card.Node().Add<SortButton>();
    choice._type = type;
    choice._button = card;
    choice._label = kit::Label(card, std::move(key));
    // The selection mark starts hidden, so each choice is built unselected, the default one
    // included.
    choice._animator = Revealer(card, kit::Selection(card));
    choice._select = "show";
    choice._deselect = "hide";
    return choice;
}

/// The button goes into the row, and the list that it opens over the whole window.
ResourceWindowSort& BuildSort(ResourceWindow& window, ui::Box& row) {
    // The host carries the sort component and the animator and stays active. The layer inside it,
    // with backdrop and menu, is what gets hidden.
    auto& host = kit::Stack(window).Fill();
    auto& sort = host.Node().Add<ResourceWindowSort>();
    sort._show = kit::Button(row, Tone::Card, kit::icons::kDown, "").Named("Sort");
    sort._label = kit::Label(sort._show);
    sort._button = kit::Stack(sort._show).Pin(anchor::kBottomRight).Node();

    auto& layer = kit::Stack(host);
    // Made before the panel, so it lies behind the menu and takes the taps that land beside it.
    sort._hide = kit::Backdrop(layer, engine::kClear);
    auto& menu = kit::Panel(layer).Width(520).Column(kit::kSmallGap).Pin(anchor::kTopRight).Named("SortMenu");
    sort._maskRoot = menu.Node();
    // Each call also adds a card to the menu. Braces evaluate from left to right, so the order
    // written here is the order on screen.
    sort._buttons = {BuildSortChoice(menu, SortType::Energy, "ui_sort_energy"),
                     BuildSortChoice(menu, SortType::Produrctive, "ui_sort_yield"),
                     BuildSortChoice(menu, SortType::BuildingLevel, "ui_sort_level")};
    // Reads the list just filled, so the default is sorting by energy. Reordering the choices
    // changes the default too.
    sort._default = sort._buttons.front();
    sort._animator = Revealer(host, layer);
    sort._expand = "show";
    sort._reduce = "hide";
    return sort;
}

// Stores the amount and leaves icon, text and price blank for the component to fill. GemButton
// yields the button and the price on it together.
ResourcePromoutionUnit& BuildOffer(ui::Box& grid, float amount) {
    auto& card = kit::Card(grid);
    auto& offer = card.Node().Add<ResourcePromoutionUnit>();
    offer._amount = amount;
    offer._icon = kit::Icon(card);
    offer._amountText = kit::Heading(card);
    const auto buy = shortage::GemButton(card, "");
    offer._purchase = buy.button;
    offer._gemsPrice = buy.price;
    return offer;
}

ResourcePromoution& BuildPromotion(ui::Box& list) {
    auto& column = kit::Column(list, 20);
    auto& promotion = column.Node().Add<ResourcePromoution>();
    // The component sits on the column that it also keeps as its root, so the root covers the
    // text, the preview, the shop button and the offers.
    promotion._root = column.Node();
    promotion._info = LocalizedTextArgs::On(kit::Paragraph(column), "ui_promotion_text");
    promotion._buildingPreview = kit::Icon(column, {}, 300);
    promotion._goToShop = kit::Button(column, Tone::Rare, "ui_promotion_shop");
    auto& offers = kit::Grid(column, 3, 16);
    // Three amounts in a grid of three columns make exactly one row; a fourth would start another.
    for (const float amount : {10.f, 50.f, 100.f}) promotion._units.emplace_back(BuildOffer(offers, amount));
    return promotion;
}

void BuildResourceWindow(ResourceWindow& window) {
    const auto dialog = dress::Dialog(window, "");
    dialog.frame.Height(1640);
    window._close = dialog.close;
    window._back = kit::IconButton(dialog.header, Tone::Paper, kit::icons::kLeft).Named("Back");
    // The dialog has already filled its header, so the new button is moved from the end to the
    // front.
    window._back->Node().SetSiblingIndex(0);

    auto& page = kit::Column(dialog.body).Grow();
    // The animator moves the page inside the dialog, so the frame and header stay in place while
    // the content slides.
    window._animator = page.Node().Add<engine::Animator>();
    // Takes just the clip from SlideIn, to be played by the window's own animator. The offsets 40
    // and -40 make the two directions mirror each other.
    const auto slide = [&](float from) { return kit::motion::SlideIn(page, {from, 0})._clip; };
    // "still" has no clip and moves nothing. The assignments inside the other two calls set the
    // window's trigger and the state name from one literal, so they cannot drift apart.
    window._animator->State("still")
        .State(window._next = "next", slide(40))
        .State(window._previous = "previous", slide(-40));

    auto& display = page.Node().Add<ResourceDisplay>();
    auto& top = kit::Row(page);
    const auto plate = recipes::ColorPlate(top, 170);
    display._background = plate.background;
    display._image = plate.icon;
    // The dialog's title serves as the product's name, so the display writes into the header,
    // outside the sliding page.
    display._name = dialog.title;
    auto& stock = kit::Column(top, 0).Grow();
    kit::Caption(stock, "ui_craft_stock").Left();
    display._count = kit::Title(stock).Left();
    window._display = display;

    auto& units = page.Node().Add<ResourceWindowUnits>();
    // Called after the stock column, which grows, so the sort button ends up at the far end of the
    // top row.
    units._sort = BuildSort(window, top);
    auto& list = kit::List(page, 16).Grow().Content();
    auto& inputs = kit::Column(list, kit::kSmallGap);
    kit::Section(inputs, "ui_producer_inputs");
    units._reqsRoot = inputs.Node();
    units._reqs = recipes::Ingredients(kit::CenteredRow(kit::Card(inputs), 48));
    display._nameArg = LocalizedTextArgs::On(kit::Section(list, ""), "ui_producer_heading");
    units._headers = {inputs.Node(), display._nameArg->Node()};
    // Producer rows get the same parent as the inputs, the heading and the promotion, so clearing
    // the whole list would remove those as well.
    units._units._toClone = {list, BuildProducer};
    window._units = units;
    window._promoution = BuildPromotion(list);
}

const WindowTemplate<ResourceWindow> kResource(BuildResourceWindow);

} // namespace
