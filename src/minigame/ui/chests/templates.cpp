/*
 * Builds the widgets of the chest windows and binds them to the windows' public fields, which the
 * code of each window later fills and switches on or off. A builder lays out the fixed parts, such
 * as captions and icons, and leaves empty the texts that depend on the game. Cards whose number is
 * known only at run time are given as templates: a parent and a function that builds one unit. The
 * entries at the end tie each window type to its builder.
 */
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/cards/card_looks.h"
#include "minigame/ui/chests/gate_window.h"
#include "minigame/ui/chests/giga_gate_opened_claim_window.h"
#include "minigame/ui/chests/giga_gate_opened_window.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/chests/side_castle_open_ui.h"
#include "minigame/ui/layout/screen_shape.h"
#include "minigame/ui/windows/parts.h"

namespace Emberfold {

using namespace kit;

LootboxUIUnit& LootboxUIUnit::Build(ui::Parent parent) {
    auto& card = kit::Card(parent).Padding(28).Column(kGap);
    // The component sits on the card's own node, while its fields point to widgets below it.
    auto& unit = card.Node().Add<LootboxUIUnit>();

    auto& top = Row(card, 40);
    unit._lootboxImage = parts::Showpiece(top);
    auto& facts = Column(top, 16).Grow();
    unit._lootboxName = Title(facts).Left();
    unit._scalesCount = parts::Amount(Row(facts), IconOf(CurrencyType::Scales));
    unit._subcardsCount = parts::Amount(Row(facts), "🃏");

    auto& certain = Well(card);
    // The root is the whole well, caption included, so `Init` hides the heading along with the
    // pills when nothing is certain.
    unit._rarityRoot = certain.Node();
    Caption(certain, "emberfold_at_least");
    auto& rarities = CenteredRow(certain);
    // `Init` looks for certain cards only among the rarities listed here; one that is left out has
    // no pill to appear in.
    for (const auto& [rarity, tone] : {std::pair(CardRarity::Uncommon, Tone::Confirm),
                                       {CardRarity::Rare, Tone::Rare},
                                       {CardRarity::Legendary, Tone::Premium}}) {
        auto& pill = Pill(rarities, tone);
        // The first caption is kept for the count, such as "x2", which `Init` writes; the second
        // holds the rarity's name and is set once, below.
        unit._rarityUnits.push_back({rarity, pill.Node(), OnDark(Caption(pill))});
        OnDark(Caption(pill)).SetText(engine::EnumName(rarity));
    }
    return unit;
}

namespace {

using engine::AnimationClip;

// Applied to the node and not to the width: a box 100 wide keeps that width and is drawn 170 wide.
constexpr float kPresentedScale = 1.7f;

ui::Text& CountPlate(ui::Parent card) {
    return OnDark(Heading(Pill(card, Tone::Premium).Padding(20, 6).Pin(anchor::kTopLeft, {-8, 12})));
}

/// The scales, in the shape of a card. Returns their count.
ui::Text& ScalesCard(ui::Parent holder) {
    auto& card = kit::Card(holder).Justify(Align::Center).MinSize(0, 380);
    parts::Showpiece(card, IconOf(CurrencyType::Scales), 180);
    auto& count = Title(card);
    Caption(card, "emberfold_scales");
    return count;
}

void BuildCountedCard(CardCountedUIUnit& unit) {
    unit._cardUIUnit = looks::ShownCard(unit);
    // The plate is built inside the shown card, so the card has to exist first, and the count then
    // moves and scales with it.
    unit._cardsCount = CountPlate(unit._cardUIUnit);
}

/// Makes the box one of a presentation's large, gliding items, which flips over as it comes forward.
RectTransformMovable& Presented(ui::Box& box) {
    box.Width(looks::kCardWidth).Node().SetLocalScale(kPresentedScale);
    // The windows play the sound through the item's node each time they bring one forward, so the
    // player has to be on that same node.
    box.Node().Add<SoundPlayer>()._soundType = SoundType::CardFlip;
    return parts::Movable(box);
}

// A template, because the two windows that present cards have the same three fields without a
// common base that declares them. Items wait 600 below the bottom edge, stop at `height` above the
// centre and leave to 600 above the top edge.
template <class Presenter>
void AddShowPoints(Presenter& window, ui::Parent root, float height) {
    window._preShownPoint = parts::Spot(root, anchor::kBottom, {0, -600}).Node();
    window._showPoint = parts::Spot(root, anchor::kCenter, {0, height}).Node();
    window._postShownPoint = parts::Spot(root, anchor::kTop, {0, 600}).Node();
}

void BuildChest(LootboxOpenWindow& window, ui::Parent stage) {
    auto& chest = Stack(stage).Size(620).Pin(anchor::kCenter);
    auto& light = Glow(chest, palette::kPremium, 620);
    window._downGfx = Icon(chest, {}, 620);
    window._upGfx = Icon(chest, {}, 620);

    // Where the opened chest comes to rest, 520 below the centre and at 0.7 of its size, which
    // leaves the middle to the items shown at 220 above it.
    const Vec3 low{0, -520, 0};
    // Starts from 900 below and at a scale of 0.4, whatever pose the last opening left the chest
    // in, so one window can play several chests in turn.
    window._lootboxRize = motion::Clip(
        chest,
        AnimationClip(0.55f).Move(chest, {0, -900, 0}, {}, Curve::Overshoot()).Scale(chest, Curve::EaseOut(0.4f, 1)));
    auto& opening = chest.Node().Add<SoundPlayer>();
    opening._soundType = SoundType::ChestOpen;
    // Key times are shares of the clip: the lid stays put until 0.35 of 0.6 seconds, that is 0.21
    // seconds, while the chest shakes. The second number is the progress between the two poses, so
    // 1.2 carries the lid to a height of 156 before it settles at 130. The chest begins to sink
    // only at 0.5, when the lid is already on its way.
    window._lootboxOpen = motion::Clip(
        chest, AnimationClip(0.6f)
                   .At(0, engine::Weakly(&opening, [&opening] { opening.PlaySound(); }))
                   .Turn(chest, {}, {0, 0, 8}, {{0, 0}, {0.1f, 1}, {0.2f, -1}, {0.3f, 1}, {0.4f, 0}, {1, 0}})
                   .Move(*window._upGfx, {}, {-30, 130, 0}, {{0, 0}, {0.35f, 0}, {0.6f, 1.2f}, {1, 1}})
                   .Turn(*window._upGfx, {}, {0, 0, 16}, {{0, 0}, {0.35f, 0}, {1, 1}})
                   .Scale(light, {{0, 1}, {0.35f, 0.8f}, {0.6f, 1.7f}, {1, 1.2f}})
                   .Move(chest, {}, low, {{0, 0}, {0.5f, 0}, {1, 1}})
                   .Scale(chest, {{0, 1}, {0.5f, 1.1f}, {1, 0.7f}}));
}

void BuildTotals(LootboxOpenWindow& window, ui::Parent stage) {
    auto& border = Stack(stage).Anchors({0, 0}, {1, 1}, {.top = 250, .bottom = 190});
    auto& panel = Panel(border).Width(1000).Pin(anchor::kTop);
    Title(panel, "emberfold_you_got");
    auto& grid = Grid(panel, 3);
    window._scalesCountTotal = ScalesCard(grid);
    // The clones join the scales card in the same grid, so five kinds of card make six cells, two
    // rows of three.
    window._cardToCloneTotal = {grid, BuildCountedCard};

    // The panel's height depends on how many cards are cloned into it, so the scaler is given both
    // the panel and the bordered area around it.
    auto& scaler = border.Node().Add<RectTransformScaler>();
    scaler._goal = panel;
    scaler._border = border;
    // The border is the root, not the panel, so the panel, the scaler and the pop-in animation are
    // switched together.
    window._totalRoot = border.Node();
    window._totalRize = motion::PopIn(border);
}

void BuildLootboxOpenWindow(LootboxOpenWindow& window) {
    auto& stage = parts::Stage(window, UI::order::kOverFeature);
    window._name = OnDark(Hero(stage)).Pin(anchor::kTop, {0, -110});
    BuildChest(window, stage);
    parts::TapHint(stage);

    auto& items = Stack(stage);
    window._dropPresentationRoot = items.Node();
    AddShowPoints(window, items, 220);
    auto& scales = Stack(items);
    window._scalesCount = ScalesCard(scales);
    window._scalesCard = Presented(scales);
    // Every clone is made movable as a whole, count plate included, because `Present` collects the
    // units' movable parts beside the scales and sends them all through the same points. The
    // clones for the totals do without this, as they stay in their grid.
    window._cardToClone = {items, [](CardCountedUIUnit& unit) {
                               BuildCountedCard(unit);
                               unit._lootboxMovableDrop = Presented(ui::BoxOf(unit));
                           }};

    BuildTotals(window, stage);
    // One button over the stage gives the taps for every step of the opening.
    window._skip = HitArea(stage).Named("Continue");
}

// Returns the value alone, since that is all `GateWindow::Show` sets; the icon and the caption
// stay as built.
ui::Text& GateBonus(ui::Parent grid, Sprite icon, std::string key) {
    auto& card = kit::Card(grid).Row(20);
    Icon(card, std::move(icon), 80);
    auto& lines = Column(card, 0).Grow();
    auto& value = Heading(lines).Left().SetColor(palette::kConfirm);
    Section(lines, std::move(key));
    return value;
}

void BuildGateWindow(GateWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_gate_title");
    window._lootboxUI = LootboxUIUnit::Build(dialog.body);

    Section(dialog.body, "emberfold_gate_bonuses");
    auto& bonuses = Grid(dialog.body, 2);
    window._oderdsPorfit = GateBonus(bonuses, IconOf(CurrencyType::Gold), "emberfold_bonus_income");
    window._dragonsDiscount = GateBonus(bonuses, "🥚", "emberfold_bonus_egg_price");
    window._dragonsSpawnTime = GateBonus(bonuses, "⏱️", "emberfold_bonus_egg_time");
    window._dragonsLimit = GateBonus(bonuses, "🐉", "emberfold_bonus_limit");

    window._dontReadyRoot = parts::Notice(dialog.body, "🔥", "emberfold_gate_closed").Node();
    window._readyButHaveUnactiveCastlesRoot = parts::Notice(dialog.body, "🚩", "emberfold_gate_blocked").Node();
    auto& ready = Column(dialog.body);
    window._readyRoot = ready.Node();
    window._activate = Button(ready, Tone::Confirm, "emberfold_gate_pass");
}

void BuildGigaGateOpenedWindow(GigaGateOpenedWindow& window) {
    // No title key is given, because `Show` writes the question with the castle's number there.
    const auto dialog = parts::Dialog(window, {}, Tone::Confirm);
    window._caslteNumber = dialog.title;

    auto& reward = kit::Card(dialog.body);
    Caption(reward, "emberfold_your_reward");
    window._lootboxGfx = parts::Showpiece(reward, {}, 320);
    window._lootboxName = Title(reward);

    window._dontReadyRoot = parts::Notice(dialog.body, "🚩", "emberfold_exit_closed").Node();
    // The text and the button share one root, so the window cannot show the invitation without the
    // way to accept it.
    auto& ready = Column(dialog.body);
    window._readyRoot = ready.Node();
    Paragraph(ready, "emberfold_exit_text");
    window._open = Button(ready, Tone::Confirm, "emberfold_exit_go");
}

void BuildGigaGateOpenedClaimWindow(GigaGateOpenedClaimWindow& window) {
    auto& stage = parts::Stage(window, UI::order::kDetail);
    // The heading, the hint and the cards hang under one root, which `Process` hides when the
    // presentation ends. The migration pill is put on the stage itself, so it is switched apart
    // from them.
    auto& cards = Stack(stage);
    window._newCardsRoot = cards.Node();

    auto& heading = Column(cards).DockTop(140);
    window._castleNumber = OnDark(Hero(heading));
    Heading(heading, "emberfold_new_cards").SetColor(palette::kPremium);
    parts::TapHint(cards);
    // Height 0 shows the cards at the very centre, as there is no chest below them here.
    AddShowPoints(window, cards, 0);
    window._card = {cards, [](UnlockedCardUIUnit& unit) {
                        unit._cardUIUnit = looks::ShownCard(unit, looks::CardState::Plain);
                        unit._rectTransformMovable = Presented(ui::BoxOf(unit));
                    }};

    // Starts hidden, since `PresentCards` turns it on with the last card only, and a level without
    // new cards never does.
    auto& migration = Pill(stage, Tone::Paper).Padding(40, 24).Pin(anchor::kBottom, {0, 260}).Hidden();
    Icon(migration, "🐉", 72);
    Label(migration, "emberfold_migration");
    Icon(migration, "🏰", 72);
    window._migrationRoot = migration.Node();
    // The window listens to a list of buttons; a single one over the stage is enough here.
    window._skips = {HitArea(stage).Named("Continue")};
}

void BuildSideCastleOpenUI(SideCastleOpenUI& window) {
    const auto dialog = parts::Dialog(window, {});
    window._orderName = dialog.title;
    Paragraph(dialog.body, "emberfold_side_castle_text");
    window._lootboxUI = LootboxUIUnit::Build(dialog.body);
    window._warningRoot = parts::Notice(dialog.body, "🔥", "emberfold_side_castle_closed").Node();
    window._open = Button(dialog.body, Tone::Confirm, "🚩", "emberfold_raise_banner");
    // The button is its own root: nothing else belongs to the ready state, so switching the root
    // switches just the button.
    window._readyToOpenRoot = window._open->Node();
}

// No code here refers to these constants by name; constructing them is what links a window type to
// its builder.
const UI::Window::Entry<LootboxOpenWindow> kLootboxOpen(BuildLootboxOpenWindow);
const UI::Window::Entry<GateWindow> kGate(BuildGateWindow);
const UI::Window::Entry<GigaGateOpenedWindow> kGigaGate(BuildGigaGateOpenedWindow);
const UI::Window::Entry<GigaGateOpenedClaimWindow> kGigaGateClaim(BuildGigaGateOpenedClaimWindow);
const UI::Window::Entry<SideCastleOpenUI> kSideCastle(BuildSideCastleOpenUI);

} // namespace
} // namespace Emberfold
