/*
 * Assembles small widgets from the kit and returns the piece that a caller is likely to need next,
 * such as the number beside an icon. Parts are added to the given parent in the order of the
 * calls, which fixes their place in a row. Stage alone works on a whole window.
 */
#include "minigame/ui/windows/parts.h"

#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/hud/currency_display.h"

namespace Emberfold::parts {

using namespace kit;

ui::Box& Stage(UI::Window& window, int sortingOrder) {
    auto& stage = Stack(UI::dress::Overlay(window, sortingOrder));
    window._screenBlock = true;
    // Laid first, so what the caller adds to the stage lies over the wallpaper and the glow.
    Wallpaper(stage, palette::kInk, 0.12f);
    Glow(stage, palette::kRare.WithAlpha(0.7f), 1100);
    return stage;
}

ui::Image& Wallet(ui::Parent parent, CurrencyType currency) {
    auto& pill = Pill(parent).Height(96).MinSize(230, 0).Padding({14, 0, 24, 0}).Named(engine::EnumName(currency));
    // The icon is the goal of the flying currency, while the count sits on the pill; both must
    // name the same currency.
    Icon(pill, IconOf(currency), 68).Node().Add<FlyingCurrencyGoal>()._currencyType = currency;

    auto& display = pill.Node().Add<UI::CurrencyDisplay>();
    display._text = OnDark(Label(pill)).Grow();
    display._currencyType = currency;
    display._incomeSmooth = 120;
    display._outcomeSmooth = 40;
    return pill;
}

ui::Text& Amount(ui::Parent row, Sprite icon) {
    Icon(row, std::move(icon), kSmallIcon);
    return Heading(row);
}

ui::Text& Price(ui::Parent button, CurrencyType currency) {
    return OnDark(Amount(button, IconOf(currency)));
}

ui::Image& Showpiece(ui::Parent parent, Sprite sprite, float side) {
    auto& holder = Stack(parent).Size(side).AlignSelf(Align::Center);
    Glow(holder, palette::kPremium.WithAlpha(0.5f), side);
    // The picture is returned, not its holder, so a caller that passed no sprite can still set
    // one.
    return Icon(holder, std::move(sprite), side);
}

ui::Image& Notice(ui::Parent parent, Sprite icon, std::string key) {
    auto& well = Well(parent).Row(kGap).Padding(28);
    Icon(well, std::move(icon), 72);
    Paragraph(well, std::move(key)).Left().Grow();
    // The whole bed is returned, so a caller can show or hide the icon and the sentence together.
    return well;
}

ui::Text& TapHint(ui::Parent stage) {
    auto& hint = OnDark(Label(stage, "emberfold_tap_to_continue")).Pin(anchor::kBottom, {0, 90});
    motion::Pulse(hint);
    return hint;
}

ui::Box& Spot(ui::Parent parent, Vec2 anchor, Vec2 offset) {
    // With no size, the spot is a single point, whatever the pivot of the box.
    return Stack(parent).Size(0).Pin(anchor, offset);
}

RectTransformMovable& Movable(ui::Box& box) {
    auto& movable = box.Pin(anchor::kCenter).Node().Add<RectTransformMovable>();
    movable._smooth = 0.1f;
    return movable;
}

} // namespace Emberfold::parts
