/*
 * Builds the widget trees for the markers that float over pieces, mines and gates, and stores the
 * parts in each marker's fields. Each public builder goes through Float, which sets the marker's
 * offsets and returns the root box that the rest of the tree hangs from. Chip, ChipText and Gauge
 * make the small parts that the markers share, and both mine layouts come from BuildMineUI. The
 * builders choose only layout, icons and colours; texts without fixed words and the fill amounts
 * are left for the markers to set.
 */
#include "minigame/ui/markers/templates.h"

#include "kit/kit.h"
#include "minigame/model/money/currency_type.h"

namespace Emberfold {
namespace {

using kit::Tone;
namespace anchor = kit::anchor;

/// What is not yet within reach.
constexpr const char* kLocked = "🔒";

// The offsets are kept in the marker and not in the box's layout, so a builder may still change
// them after the tree is made, as BuildDenUI does.
ui::Box& Float(UI::Marker& marker, Vec3 worldOffset, Vec2 canvasOffset = {}) {
    marker._worldOffset = worldOffset;
    marker._canvasOffset = canvasOffset;
    // Out of sight until it has been placed.
    return ui::BoxOf(marker).Pin(anchor::kCenter, {0, 9000});
}

/// A pill small enough to share a cell with its piece.
ui::Image& Chip(ui::Parent parent, Tone tone) {
    // The equal minimum width and height keep a chip with a single digit from getting narrower
    // than it is tall.
    auto& chip = kit::Pill(parent, tone).Row(6).Padding(12, 2).MinSize(40, 40);
    chip._skin.shadow = 0;
    return chip;
}

ui::Text& ChipText(ui::Parent chip) {
    return kit::OnDark(kit::Caption(chip));
}

// Returns the fill, since that is what the markers keep. The track around it can be had again with
// kit::Track, which the spell markers rely on.
ui::Image& Gauge(ui::Parent parent, Tone tone, float width, float height) {
    auto& fill = kit::Bar(parent, tone, height);
    // The cast isn't checked at run time, so it holds only while kit::Track gives back a
    // ui::Image.
    auto& track = static_cast<ui::Image&>(kit::Track(fill));
    // With no minimum size and no growth, the given width alone decides how long the gauge is.
    track.SetColor(kit::palette::kNight).MinSize(0, 0).Width(width).Grow(0);
    fill.Fill(3);
    return fill;
}

// Two centred lines in one button, the levels above and the gold cost below, with a veil made last
// for dimming them.
void BuildLevelUp(MineUI& marker, ui::Parent row) {
    auto& button = kit::Button(row, Tone::Confirm)
                       .Named("LevelUp")
                       .MinSize(0, 0)
                       .Size(204, 120)
                       .Column(0)
                       .Padding({10, 6, 10, 16});
    marker._levelUp = button;
    marker._onUpgradeSound = SoundType::LevelUp;

    auto& levels = kit::CenteredRow(button, 6);
    // Both icons stay in the marker so that the image can be switched without building the button
    // again; it starts with the first.
    marker._canLevelUp = kit::icons::kUp;
    marker._cannotLevelUp = kLocked;
    marker._levelUpImage = kit::Icon(levels, marker._canLevelUp, 26);
    marker._levelUpLevels = kit::OnDark(kit::Label(levels));
    auto& cost = kit::CenteredRow(button, 4);
    kit::Icon(cost, IconOf(CurrencyType::Gold), 32);
    marker._levelUpCost = ChipText(cost);
    marker._dimmer = kit::Veil(button).SetColor(kit::palette::kInk.WithAlpha(0.15f)).Node();
}

/// The automate button, or the sign that it has been done.
void BuildAutomation(MineUI& marker, ui::Parent row) {
    // The sign and the button share one slot, so showing one in place of the other doesn't move
    // the rest of the row.
    auto& slot = kit::Stack(row).Size(kit::kTouchSize);
    auto& automated = kit::Disc(slot, kit::palette::kNight, 96);
    kit::Icon(automated, "⚙️", 60);
    marker._automatedRoot = automated.Node();

    marker._canAutomate = "⚙️";
    marker._cannotAutomate = kLocked;
    marker._automate = kit::IconButton(slot, Tone::Inform, marker._canAutomate).Named("Automate");
    // Takes the icon as the first child of the button's node, so it depends on the order in which
    // kit::IconButton adds its children.
    marker._automateGfx = marker._automate->Node().Children().front()->Get<ui::Image>();
    marker._nonAutomatedRoot = marker._automate->Node();
}

// Builds both states of a mine under one root: a claim button before it is active, and a panel for
// afterwards. Their nodes are stored apart so that they can be switched.
void BuildMineUI(MineUI& marker, bool left) {
    auto& root = Float(marker, {0, 0, -0.9f});
    marker._activate = kit::Button(root, Tone::Premium, "🚩", "Claim").Named("Activate").AlignSelf(kit::Align::Center);
    marker._nonActiveRoot = marker._activate->Node();

    auto& panel = kit::Column(root, 6).Width(330);
    marker._activeRoot = panel.Node();

    auto& header = kit::Row(panel, 6).Height(52);
    auto& badge = kit::Disc(header, kit::palette::kNight, 64);
    auto& ring = kit::Disc(badge, kit::palette::kConfirm, 64);
    // The ring is as wide as the badge under it, so its radial fill runs along the badge's edge
    // and leaves the level readable in the middle.
    ring._skin.ring = 7;
    ring._fillMethod = ui::FillMethod::Radial;
    marker._levelProgress = ring;
    marker._currentLevel = ChipText(badge);

    auto& cycle = kit::Stack(header).Size(260, 52);
    marker._incomeProgress = Gauge(cycle, Tone::Premium, 260, 52);
    marker._progressRoot = marker._incomeProgress->Node();
    auto& income = kit::CenteredRow(cycle, 6);
    kit::Icon(income, IconOf(CurrencyType::Gold), 36);
    marker._income = kit::OverScene(kit::Caption(income));

    auto& buttons = kit::Row(panel, 6);
    // The order of the calls is the order in the row, so the same two parts give both mirror
    // images.
    if (left) BuildLevelUp(marker, buttons);
    BuildAutomation(marker, buttons);
    if (!left) BuildLevelUp(marker, buttons);

    marker._claim = kit::RoundButton(panel, Tone::Premium, IconOf(CurrencyType::Gold), 132)
                        .Named("ClaimIncome")
                        .Pin(anchor::kTop, {0, 142});
    marker._claimRoot = marker._claim->Node();
}

} // namespace

void BuildAutoEggSpawnerUI(AutoEggSpawnerUI& marker) {
    auto& panel = kit::Column(Float(marker, {0, 0, -1.7f}), 4).Centered();
    marker._spawnAvalableRoot = panel.Node();
    auto& chip = Chip(panel, Tone::Night);
    kit::Icon(chip, "🥚", 32);
    marker._level = ChipText(chip).SetColor(kit::palette::kPremium);
    kit::Icon(chip, "⏱️", 32);
    marker._timeLeft = ChipText(chip);
    marker._progress = Gauge(panel, Tone::Confirm, 130, 18);
}

void BuildWaitingRewardsUI(WaitingRewardsUI& marker) {
    // Beside the nest, clear of the free egg's countdown below it.
    auto& chip = Chip(Float(marker, {-1.9f, 0, 0}), Tone::Premium).Named("WaitingRewards");
    marker._waitingRoot = chip.Node();
    marker._icon = kit::Icon(chip, "🎁", 36);
    marker._count = ChipText(chip);
}

// Two displays share the root: the level alone at full health, and the time to kill over a health
// bar once damaged. Each has its own node for switching.
void BuildDestructableUI(DestructableUI& marker) {
    auto& root = Float(marker, {0, 0, -0.6f}).Size(112, 40);
    marker._level = kit::OverScene(kit::Caption(root)).Pin(anchor::kRight, {-4, -2});
    marker._fullHpRoot = marker._level->Node();

    auto& damaged = kit::Column(root, 0).Centered().Pin(anchor::kBottom, {0, 112});
    marker._damagedRoot = damaged.Node();
    marker._timeToKill = kit::OverScene(kit::Caption(damaged));
    marker._timeToKillRoot = marker._timeToKill->Node();
    marker._hp = Gauge(damaged, Tone::Danger, 96, 20);
}

void BuildDragonUI(DragonUI& marker) {
    marker._level = ChipText(Chip(Float(marker, {}, {36, -30}), Tone::Night));
}

void BuildTimeskipMarker(TimeskipMarker& marker) {
    marker._time = ChipText(Chip(Float(marker, {}, {0, -36}), Tone::Rare));
}

void BuildOpenedGateUI(OpenedGateUI& marker) {
    marker._open = kit::Button(Float(marker, {0, 1.5f, 0}), Tone::Premium, "🗝️", "Open").Named("OpenGate");
}

void BuildGigaGateOpenedUI(GigaGateOpenedUI& marker) {
    marker._changeLevel = kit::Button(Float(marker, {0, 1, 0}), Tone::Premium, "🏰", "Enter").Named("EnterCastle");
}

void BuildSpellCasterMarker(SpellCasterMarker& marker) {
    auto& panel = kit::Column(Float(marker, {0, 0, -1.4f}), 4).Centered();
    auto& chip = Chip(panel, Tone::Rare);
    kit::Icon(chip, "✨", 32);
    marker._attacksCount = ChipText(chip);
    marker._chargeProgress = Gauge(panel, Tone::Rare, 100, 18);
    // Stores the track and not the fill, so that hiding this node hides the whole gauge.
    marker._chargreProgressRoot = kit::Track(*marker._chargeProgress).Node();
}

void BuildSpellAimMarker(SpellAimMarker& marker) {
    marker._staticHealth = Gauge(Float(marker, {0, 1.2f, 0}), Tone::Card, 104, 28);
    // A second bar in the same track, with the skin and inset of the first, so the two cover the
    // same area. The static bar must exist by now, since both its track and its skin are taken
    // from it.
    auto& swinging = kit::Track(*marker._staticHealth).Child<ui::Image>();
    marker._movableHealth = swinging.SetSkin(marker._staticHealth->_skin).SetColor(kit::palette::kDanger).Fill(3);
    marker._moveSpeed = 6;
}

void BuildLeftMineUI(MineUI& marker) {
    BuildMineUI(marker, true);
}

void BuildDenUI(MineUI& marker) {
    BuildLeftMineUI(marker);
    // Must come after the build, because Float writes the whole offset; only z changes, from -0.9
    // to -3.
    marker._worldOffset.z = -3;
}

void BuildRightMineUI(MineUI& marker) {
    BuildMineUI(marker, false);
}

} // namespace Emberfold
