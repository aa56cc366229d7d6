/*
 * Builds the widgets of a card under a CardUIUnit and hands them to its fields, which the unit's
 * Init fills later. The widgets that Init writes to are made in every state, since it doesn't
 * check for them, and the state decides which of their parents are active.
 */
#include "minigame/ui/cards/card_looks.h"

#include "engine/animation/animation_player.h"
#include "kit/kit.h"

namespace Emberfold::looks {
namespace {

using namespace kit;

ui::Image& SubcardsBar(CardUIUnit& unit, ui::Parent parent, Tone tone) {
    auto& fill = Bar(parent, tone, 48);
    // Init writes the same text to every entry of this list, so either bar shows the count,
    // whichever is active.
    unit._subcardsCounts.emplace_back(OverScene(Caption(Track(fill))));
    return fill;
}

SceneObject& JumpingArrow(ui::Parent parent) {
    auto& disc = Disc(parent, palette::kConfirm, 68).Pin(anchor::kTopRight);
    disc._skin.outline = 5;
    disc._skin.outlineColor = palette::kCard;
    Icon(disc, icons::kUp, 34);
    // The curve returns to 0 at its end, so the loop repeats without a jump.
    disc.Node().Add<engine::AnimationPlayer>(
        engine::AnimationClip(0.7f).Move(disc, {-8, -20, 0}, {-8, 0, 0}, {{0, 0}, {0.5f, 1}, {1, 0}}).Loop());
    return disc;
}

} // namespace

void DressCardUnit(CardUIUnit& unit, CardState state) {
    auto& card = CardButton(unit).Column(6).Padding({12, 12, 12, 20});
    unit._up = card;

    // A card that is given more height than it needs shows a larger picture.
    auto& art = Stack(card).MinSize(0, 230).Grow();
    unit._rarityBackground = Picture(art).Fill();
    // Outside the plain state the icon sits 18 higher, which leaves room for the plate at the
    // bottom.
    unit._bigIcon = Icon(art, {}, 140).Pin(anchor::kCenter, {0, state == CardState::Plain ? 0 : 18});
    if (state == CardState::Missing) Veil(art).SetColor(palette::kPaper.WithAlpha(0.55f));

    const auto plate = [&](CardState shownFor) -> ui::Text& {
        auto& pill = Pill(art).Padding(18, 4).Pin(anchor::kBottom, {0, 8});
        pill.SetActive(state == shownFor);
        return OnDark(Caption(pill));
    };
    unit._level = plate(CardState::Owned);
    unit._levelToUnlock = plate(CardState::Missing);

    unit._name = Caption(card).Height(40).SetColor(palette::kInk);
    unit._subName = Caption(card).Height(36);

    auto& stock = Row(card, 8).Height(48);
    stock.SetActive(state == CardState::Owned);
    unit._smallIcon = Icon(stock, {}, 40);
    unit._subcardsProgress = SubcardsBar(unit, stock, Tone::Inform);
    unit._dontReadyToUpRoot = Track(*unit._subcardsProgress).Node();
    unit._readyToUpRoot = Track(SubcardsBar(unit, stock, Tone::Confirm)).Node();

    // Init switches the arrow itself on and off, so a parent of its own keeps it hidden on cards
    // that aren't owned.
    auto& marks = Stack(art).Fill();
    marks.SetActive(state == CardState::Owned);
    unit._jumpingArrow = JumpingArrow(marks);
}

CardUIUnit& ShownCard(ui::Parent parent, CardState state) {
    auto& box = Stack(parent).Width(kCardWidth).AlignSelf(Align::Center);
    // The card is a button that opens the details; here taps must not reach it.
    box.SetGroupBlocksTouches(false);
    auto& unit = box.Node().Add<CardUIUnit>();
    DressCardUnit(unit, state);
    return unit;
}

} // namespace Emberfold::looks
