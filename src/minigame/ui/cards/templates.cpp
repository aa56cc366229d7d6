/*
 * Builds the widget trees of five card windows and stores the widgets in the windows' fields,
 * where Init and Refresh fill in the texts and switch parts on and off. Small builders make the
 * pieces that several windows share or that one window repeats. The entries at the end pass each
 * window's builder to UI::Window.
 */
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/cards/card_info_ui.h"
#include "minigame/ui/cards/card_looks.h"
#include "minigame/ui/cards/card_upgrade_window.h"
#include "minigame/ui/cards/cards_ui.h"
#include "minigame/ui/cards/context_buy_window.h"
#include "minigame/ui/cards/side_castle_automate_window.h"
#include "minigame/ui/layout/screen_shape.h"
#include "minigame/ui/windows/parts.h"

namespace Emberfold {
namespace {

using namespace kit;
using looks::CardState;

constexpr const char* kSubcardIcon = "🃏";
/// Between a card's details and the no-crystals window.
constexpr int kOverDetail = UI::order::kDetail + 10;

RarityRibbon BuildRarity(ui::Parent parent, Align align) {
    auto& pill = Pill(parent, Tone::Muted).AlignSelf(align);
    return {OnDark(Label(pill)), pill, {palette::kInform, palette::kConfirm, palette::kRare, palette::kPremium}};
}

UpgradePanel& BuildUpgradePanel(ui::Parent body) {
    auto& column = Column(body);
    // The component sits on the column that holds both cards and the button, so hiding the panel,
    // as the automate window does, hides them together.
    auto& panel = column.Node().Add<UpgradePanel>();
    panel._avalableColor = palette::kInk;
    panel._notEnoughColor = palette::kDanger;

    auto& bonus = kit::Card(column).Row(kGap).Padding(32);
    Label(bonus, "emberfold_bonus").Left().Grow();
    panel._currentBonus = Title(bonus);
    Icon(bonus, icons::kArrow, 44).SetColor(palette::kMuted);
    panel._nextBonus = Title(bonus).SetColor(palette::kConfirm);

    auto& cost = kit::Card(column).Row(kSmallGap).Padding(32);
    Label(cost, "emberfold_cost").Left().Grow();
    panel._subcardsCount = parts::Amount(cost, kSubcardIcon);
    // An empty box of fixed width sets the two amounts apart.
    Stack(cost).Width(kGap);
    panel._upgradePrice = parts::Amount(cost, IconOf(CurrencyType::Scales));

    panel._upgrade = Button(column, Tone::Confirm, icons::kUp, "emberfold_upgrade");
    return panel;
}

/// A tall screen has the room for taller cards; on others they keep their own height.
ui::Box& Shelf(ui::Parent parent, float tallHeight) {
    auto& grid = Grid(parent, 3);
    auto& cells = grid.Node().Add<GridBehaviorSwitcher>();
    cells._gridLayoutGroup = grid;
    // Only the height is fixed; the width is left to the layout.
    cells._normalScale = {ui::Style::kAuto, tallHeight};
    return grid;
}

void BuildCardsUI(CardsUI& window) {
    const auto dialog = parts::Dialog(window, "emberfold_cards", Tone::Rare);
    dialog.frame.Grow();
    window._total = Tag(dialog.header, Tone::Night);
    Spacer(dialog.header);
    parts::Wallet(dialog.header, CurrencyType::Scales);

    // The shelves read _scrollRect, so it must be set before the first of them is made.
    window._scrollRect = List(dialog.body);
    // Adds a heading and a grid to the list, and returns a template that dresses each new unit.
    // The state is captured by copy because the window keeps the template, which outlives this
    // call.
    const auto shelf = [&](std::string key, CardState state, float tallHeight) -> Template<CardUIUnit> {
        Section(window._scrollRect->Content(), std::move(key));
        return {Shelf(window._scrollRect->Content(), tallHeight),
                [state](CardUIUnit& unit) { looks::DressCardUnit(unit, state); }};
    };
    // Each a sixth taller than the card needs.
    window._foundedCard = shelf("emberfold_cards_found", CardState::Owned, 470);
    // Made second, so that the missing cards come under the owned ones.
    window._notFoundedCard = shelf("emberfold_cards_missing", CardState::Missing, 410);
}

void BuildCardInfoUI(CardInfoUI& window) {
    const auto dialog = parts::Dialog(window, {}, Tone::Rare, UI::order::kDetail);
    window._name = dialog.title;
    window._level = Tag(dialog.header, Tone::Night);

    auto& top = Row(dialog.body, 36);
    window._cardUIUnit = looks::ShownCard(top);
    auto& about = Column(top).Grow();
    window._rarity = BuildRarity(about, Align::Start);
    window._description = Paragraph(about).Left();

    // The notice starts without a text; Init writes one that names the card, and decides whether
    // the notice is shown.
    auto& warning = parts::Notice(dialog.body, "⚠️", {});
    window._warningRoot = warning.Node();
    window._warningText = TextOf(warning);
    window._upgradePanel = BuildUpgradePanel(dialog.body);
}

void BuildCardUpgradeWindow(CardUpgradeWindow& window) {
    auto& stage = parts::Stage(window, kOverDetail);
    auto& light = Glow(stage, palette::kPremium.WithAlpha(0.8f), 760);
    auto& column = Column(stage, 36).Padding(kMargin).Justify(Align::Center);
    window._nameAndSubname = OnDark(Title(column));
    window._rarity = BuildRarity(column, Align::Center);

    auto& holder = Stack(column).Height(800).Centered();
    window._cardUI = looks::ShownCard(holder);
    window._level = OnDark(Hero(column));
    window._chars = Hero(column).SetColor(palette::kPremium);
    parts::TapHint(stage);
    window._exit = HitArea(stage).Named("Continue");

    // The card shivers and shrinks until the upgrade, then bursts out.
    constexpr float kLength = 1.6f;
    // Key times are fractions of the clip, so a delay of 1 second in 1.6 gives 0.625, the moment
    // at which UpCard is due. The keys around it stay in ascending order only while the delay is
    // between 0.88 and 1.44 seconds, that is 0.55 and 0.9 of the length.
    const float burst = window._updateDelay / kLength;
    SceneObject& card = window._cardUI->Node();
    // The swings change sides and grow from 0.3 to 1, then die out at the burst. Applied to a turn
    // of 7, they reach 2.1 at first and 7 at the last.
    const Curve shiver{{0, 0}, {0.2f, 0.3f}, {0.3f, -0.5f}, {0.4f, 0.7f}, {0.48f, -1}, {0.55f, 1}, {burst, 0}, {1, 0}};
    window._animation =
        motion::Clip(holder, engine::AnimationClip(kLength)
                                 .Scale(card, {{0, 1.6f}, {burst, 1.3f}, {burst + 0.1f, 2.1f}, {1, 1.75f}})
                                 .Turn(card, {}, {0, 0, 7}, shiver)
                                 .Scale(light, {{0, 0}, {burst, 0.4f}, {burst + 0.1f, 1.4f}, {1, 1}})
                                 .OnEnter(SoundAnimationPlayer{SoundType::CardUp}));
}

ContextBuyWindow::DemandUI BuildDemand(ui::Parent row, Sprite icon, std::string key) {
    auto& card = kit::Card(row).Width(380);
    Icon(card, std::move(icon), kLargeIcon);
    auto& count = Title(card);
    Caption(card, std::move(key));
    // The root is the whole card, so a demand with a count of 0 disappears with its icon and
    // caption.
    return {card.Node(), count};
}

void BuildContextBuyWindow(ContextBuyWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_missing_title", Tone::Premium, kOverDetail);
    Paragraph(dialog.body, "emberfold_missing_text");
    auto& demands = CenteredRow(dialog.body, kGap);
    window._scales = BuildDemand(demands, IconOf(CurrencyType::Scales), "emberfold_scales");
    window._subcards = BuildDemand(demands, kSubcardIcon, "emberfold_cards");
    window._purchase = Button(dialog.body, Tone::Premium, "emberfold_buy");
    // The price lies in the button itself; Init writes the total into it.
    window._crystalsCount = parts::Price(window._purchase, CurrencyType::Crystals);
}

/// Begins a row with an empty ring, and returns the tick that fills it.
SceneObject& Tick(ui::Parent row) {
    auto& tick = Disc(Disc(row, palette::kGroove, 64), palette::kConfirm, 64);
    Icon(tick, icons::kCheck, 34);
    return tick;
}

void BuildSideCastleAutomateWindow(SideCastleAutomateWindow& window) {
    const auto dialog = parts::Dialog(window, {});
    window._orderName = dialog.title;
    Paragraph(dialog.body, "emberfold_automate_text");

    auto& top = Row(dialog.body, 36);
    window._cardInfo = looks::ShownCard(top);
    auto& conditions = Column(top).Grow();
    window._rarity = BuildRarity(conditions, Align::Start);
    auto& owned = kit::Card(conditions).Row(kGap);
    window._containsCard = Tick(owned);
    Label(owned, "emberfold_own_card");
    auto& level = kit::Card(conditions).Row(kGap);
    window._requriedLevelCheck = Tick(level);
    window._requriedLevel = Label(level);

    window._upgradePanel = BuildUpgradePanel(dialog.body);
    window._automate = Button(dialog.body, Tone::Confirm, "⚙️", "emberfold_automate_now");
    // Init's listener plays the sound through this node, so the player has to be added to the
    // button itself.
    window._automate->Node().Add<SoundPlayer>()._soundType = SoundType::LevelUp;
    // Refresh shows either this button or the upgrade panel, never both.
    window._autonateRoot = window._automate->Node();
}

// Constructing these objects is what connects each builder with its window type; nothing else here
// refers to the builders.
const UI::Window::Entry<CardsUI> kCards(BuildCardsUI);
const UI::Window::Entry<CardInfoUI> kCardInfo(BuildCardInfoUI);
const UI::Window::Entry<CardUpgradeWindow> kCardUpgrade(BuildCardUpgradeWindow);
const UI::Window::Entry<ContextBuyWindow> kContextBuy(BuildContextBuyWindow);
const UI::Window::Entry<SideCastleAutomateWindow> kAutomate(BuildSideCastleAutomateWindow);

} // namespace
} // namespace Emberfold
