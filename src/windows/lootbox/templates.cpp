/*
 * Builds the lootbox window and wires its parts together. BuildLootboxWindow lays the invitation,
 * two prize cards, the summary and the tap hint over an overlay, and stores them in the fields
 * that the window's coroutine drives. The constant at the end registers that function, which is
 * how the manager finds the window by its class. BuildRewardCollection prepares the row whose
 * cells are cloned for the summary.
 */
#include "kit/motion.h"
#include "windows/framework/dressing.h"
#include "windows/lootbox/lootbox_window.h"

namespace {

void BuildCollectionUnit(RewardCollectionUnit& unit) {
    auto& card = kit::Column(unit, 4).Size(240, 280).Padding(16).Justify(kit::Align::Center);
    unit._background = kit::Picture(card).Fill();
    unit._image = kit::Icon(card, {}, 140);
    unit._amount = kit::Title(card);
    unit._rize = kit::motion::PopIn(card);
}

// An empty box with both anchors at one point of the screen. It serves only as a position for a
// mover to read.
ui::Box& Mark(ui::Box& screen, Vec2 place) {
    return kit::Stack(screen).Anchors(place, place);
}

void SetUpMover(RewardDisplay::Mover& mover, ui::Box& card, ui::Box& start, ui::Box& finish, AnimationContainer clip) {
    mover._toMove = card;
    mover._start = start;
    mover._finish = finish;
    // Taken before the clip is moved away below; the card then travels for as long as its clip
    // plays.
    mover._duration = clip.DurationFloat();
    mover._motion = Curve::EaseOut();
    mover._animation = std::move(clip);
}

RewardDisplay& BuildDisplay(ui::Box& screen) {
    auto& card = kit::Column(screen).Size(520, 620).Pin(kit::anchor::kCenter).Padding(40).Justify(kit::Align::Center);
    auto& display = card.Named("RewardCard").Node().Add<RewardDisplay>();
    display._coloredBackground = {kit::Glow(card, engine::kWhite, 820)};
    display._background = kit::Picture(card).Fill();

    auto& picture = kit::Stack(card);
    display._shadow =
        kit::Icon(picture, {}, 300).SetColor(kit::palette::kInk.WithAlpha(0.25f)).Pin(kit::anchor::kCenter, {0, -18});
    display._image = kit::Icon(picture, {}, 300);
    display._amount = kit::Hero(card);
    display._amountRoot = display._amount->Node();

    // The end of the entering path is also the start of the leaving one, so a card that has
    // arrived leaves without a jump.
    auto& shown = Mark(screen, {0.5f, 0.68f});
    // At a share of one half the card is midway between the marks, at 0.49.
    SetUpMover(display._show, card, Mark(screen, {0.5f, 0.3f}), shown, kit::motion::PopIn(card, 0.45f));
    SetUpMover(display._hide, card, shown, Mark(screen, {0.5f, 1}), kit::motion::PopOut(card, 0.3f));
    return display;
}

void BuildLootboxWindow(LootboxWindow& window) {
    auto& screen = dress::Overlay(window, order::kDialog);

    auto& invitation = kit::Column(screen).Anchors({0, 0.26f}, {1, 0.26f}).Padding(kit::kMargin);
    kit::OverScene(kit::Hero(invitation, "ui_lootbox_title"));
    window._info = invitation.Node().Add<LootboxWindowInfo>();
    window._info->_show = kit::motion::SlideIn(invitation, {0, 80}, 0.4f);
    window._info->_hide = kit::motion::Fade(invitation, 1, 0);

    window._displays = window.Node().Add<RewardDisplays>();
    // With a single card, RewardDisplays would hide and refill the same one, and its leaving would
    // be cut off at once.
    window._displays->_displays = {BuildDisplay(screen), BuildDisplay(screen)};

    auto& summary = kit::Column(screen, 48).Anchors({0, 0.7f}, {1, 0.7f}).Padding(kit::kMargin);
    kit::OverScene(kit::Hero(summary, "ui_lootbox_yours"));
    window._collection = kit::Stack(summary).Node().Add<RewardCollection>();
    BuildRewardCollection(*window._collection);
    // Must follow the call above, which makes the collection's own object the root. Pointing it at
    // the whole column lets Hide take the heading away too.
    window._collection->_root = summary.Node();

    auto& hint = kit::Pill(screen, kit::Tone::Night).Padding(44, 20).Pin(kit::anchor::kBottom, {0, 130});
    kit::OnDark(kit::Heading(hint, "ui_lootbox_tap"));
    kit::motion::Pulse(hint);
    // The overlay catches no touches by itself, so this area takes the taps that end the
    // coroutine's waits.
    window._next = kit::HitArea(screen).Named("Next");
    window._rotator._duration = 0.4f;
    // LookAt adds these to the chest's position: the aim goes from 1.4 to 2.8 for the cards, then
    // back to 2.4 for the summary.
    window._infoOffset = {0, 1.4f, 0};
    window._displayOffset = {0, 2.8f, 0};
    window._collectionOffset = {0, 2.4f, 0};
}

const WindowTemplate<LootboxWindow> kLootbox(BuildLootboxWindow);

} // namespace

void BuildRewardCollection(RewardCollection& collection) {
    collection._root = collection.Node();
    // Display sets the pool's length to the number of prizes, and the cells are made from this row
    // and builder.
    collection._units._toClone = {kit::CenteredRow(collection, kit::kGap), BuildCollectionUnit};
}
