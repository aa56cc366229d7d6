/*
 * Builds the HUD in code: a top bar with wallets, settings, exit and the castle caption, and a
 * bottom bar of feature buttons. The functions create the widgets, add the behaviours to their
 * nodes and fill in the references that those behaviours use. BuildGameWindow assembles the parts,
 * stores what the window needs, and is handed to the window's entry at the end. The behaviours use
 * most references without a check, so one left out here fails only when its button runs.
 */
#include "minigame/ui/hud/game_window.h"
#include "minigame/ui/layout/screen_shape.h"
#include "minigame/ui/windows/parts.h"

namespace Emberfold {
namespace {

using namespace kit;

constexpr float kTileWidth = 160, kEdge = 24;
/// Width over height of a 9:16 screen, give or take; taller ones have less.
constexpr float kShortScreen = 0.55f;

// Tiles have a fixed width, so the egg button, which grows, takes what the bar has left.
ui::Button& Tile(ui::Parent bar, Sprite icon, std::string key) {
    return TileButton(bar, std::move(icon), std::move(key)).Width(kTileWidth).Padding({6, 14, 6, 20});
}

/// Marks that belong to the open feature go into `_enableRoot`.
template <class Behaviour>
Behaviour& LockableTile(ui::Parent bar, Sprite icon, std::string key) {
    auto& tile = Tile(bar, std::move(icon), std::move(key));
    auto& behaviour = tile.Node().Add<Behaviour>();
    behaviour._button = tile;
    // Fills the tile, so marks inside it are placed against the tile's edges and vanish together
    // while the feature is locked.
    behaviour._enableRoot = Stack(tile).Fill().Node();

    // Takes the tile's corner radius so that its outline matches. ShowUnlocked switches it
    // opposite to the open root.
    auto& veil = Veil(tile).SetSkin({.radius = skins::kTile.radius});
    Icon(veil, "🔒", 72);
    behaviour._lockedRoot = veil.Node();
    return behaviour;
}

/// The dot that calls for a tap.
SceneObject& CallToAction(ui::Parent tile) {
    auto& dot = Badge(tile).Pin(anchor::kTopRight, {6, -24});
    motion::Pulse(dot, 0.15f);
    return dot;
}

CardsButton& BuildCardsButton(ui::Parent bar) {
    auto& tile = Tile(bar, "🃏", "emberfold_cards");
    auto& cards = tile.Node().Add<CardsButton>();
    cards._button = tile;
    // Relies on the icon being the tile's first child. CardsButton shows its lock by swapping this
    // sprite, not with a veil as the lockable tiles do.
    cards._image = tile.Node().Children().front()->Get<ui::Image>();
    cards._unlocked = "🃏";
    cards._locked = "🔒";

    auto& badge = Badge(tile);
    cards._ctaRoot = badge.Node();
    cards._readyCardsCount = OnDark(Caption(badge));
    return cards;
}

ShuffleButton& BuildShuffleButton(ui::Parent bar) {
    auto& shuffle = LockableTile<ShuffleButton>(bar, "🔮", "emberfold_shuffle");
    shuffle._buttonRect = shuffle._button;
    shuffle._count = Ribbon(shuffle._enableRoot, Tone::Rare);
    shuffle._freeShuffle = CallToAction(shuffle._enableRoot);
    return shuffle;
}

EggSpawnerButton& BuildEggButton(ui::Parent bar) {
    auto& button = Button(bar, Tone::Confirm).Height(188).Grow().Padding({16, 20, 16, 16}).Named("BuyEgg");
    auto& egg = button.Node().Add<EggSpawnerButton>();
    egg._button = button;
    // Starts without a sprite; EggSpawnerButton picks one of the two below once it has found its
    // spawner.
    egg._image = Icon(button, {}, 88);
    egg._canSpawn = "🐣";
    egg._cannotSpawn = "🥚";

    auto& lines = Column(button, 4).Shrink();
    OnDark(Label(lines, "emberfold_buy_egg"));
    egg._money = parts::Price(CenteredRow(lines, 8), CurrencyType::Gold);
    // Active while no egg can be bought. It is faint enough to leave the price visible.
    egg._dimmer = Veil(button).SetColor(palette::kPaper.WithAlpha(0.2f)).Node();
    egg._level = Ribbon(button, Tone::Night);
    return egg;
}

// The window keeps no reference to this button, so nothing is returned.
void BuildBoosterButton(ui::Parent bar) {
    auto& booster = LockableTile<IncomeMultiplicatorButton>(bar, "⚡", "emberfold_boost");
    booster._info = Ribbon(booster._enableRoot, Tone::Premium);
    booster._cta = CallToAction(booster._enableRoot);
}

/// A tall phone keeps its camera in the screen's top edge, so there the bar stands lower.
void KeepClearOfTheCamera(ui::Box& screen, ui::Box& bar) {
    // A hidden line across the screen at the given share of its height, there only to lend its
    // anchors.
    const auto edge = [&](float height) -> ui::Box& {
        return Stack(screen).Anchors({0, height}, {1, height}).Hidden();
    };
    // States go from the lowest threshold up, because the last one that fits wins. A 9:16 screen
    // has a shape of 0.5625 and takes Short, at the very top; a 9:20 one has 0.45 and takes Tall,
    // 2.5% of the height lower. The bar keeps its own margin in both.
    screen.Node().Add<UIBehaviorSwitcher>()._units = {
        {"Top bar", bar, {{"Tall", 0, edge(0.975f)}, {"Short", kShortScreen, edge(1)}}}};
}

void BuildTop(GameWindow& window, ui::Box& screen) {
    auto& top = Column(screen, kSmallGap).DockTop(kEdge);
    KeepClearOfTheCamera(screen, top);
    auto& wallets = Row(top, kSmallGap);
    // The wallets share the row and stop growing at 300 units each.
    for (const auto currency : {CurrencyType::Gold, CurrencyType::Scales, CurrencyType::Crystals}) {
        parts::Wallet(wallets, currency).Grow().MaxWidth(300);
    }
    window._settings = RoundButton(wallets, Tone::Night, "⚙️").Named("Settings");

    auto& status = Row(top).Justify(Align::Stretch);
    window._exit = RoundButton(status, Tone::Night, "🚪").Named("Exit");
    auto& castle = Pill(status, Tone::Paper).AlignSelf(Align::Start);
    Icon(castle, "🏰", 44);
    Label(castle, "emberfold_castle");
    window._level = Label(castle);
    Label(castle, "·").SetColor(palette::kMuted);
    Icon(castle, "🐉", 44);
    window._dragonsLimit = Label(castle);
    Label(castle, "›").SetColor(palette::kMuted);
    // Taller than the pill, so that a finger finds it.
    window._levelMap = HitArea(castle).Anchors({0, 0}, {1, 1}, {-8, -28, -8, -28}).Named("LevelMap");
    AddClick(*window._levelMap);
    // An empty counterpart to the exit button, so that the castle caption stands between two ends
    // of the row.
    Stack(status).Size(kTouchSize);
}

void BuildGameWindow(GameWindow& window) {
    auto& screen = UI::dress::Passive(window, UI::order::kHud);
    // Phones are laid out by their width, tablets by their height.
    screen.Node().Add<CanvasMatchScaler>()._units = {{{3, 4}, 1}, {{9, 16}, 0}, {{9, 21}, 0}};
    BuildTop(window, screen);

    auto& bar = Row(screen, 14).DockBottom(kEdge);
    window._cardsButton = BuildCardsButton(bar);
    window._shuffleButton = BuildShuffleButton(bar);
    window._eggSpawnerButton = BuildEggButton(bar);
    BuildBoosterButton(bar);

    auto& store = LockableTile<UI::Windows::OfferButton>(bar, "🛒", "emberfold_store");
    store._IAPID = IAPID::FirstOffer;
    window._shopButton = store._button;
}

const UI::Window::Entry<GameWindow> kGameWindow(BuildGameWindow);

} // namespace
} // namespace Emberfold
