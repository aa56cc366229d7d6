#include "minigame/ui/windows/parts.h"

#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/hud/currency_display.h"
#include "windows/framework/animators/window_animation.h"

namespace Emberfold::parts {

using namespace kit;

ui::Box& Stage(UI::Window& window, int sortingOrder) {
    constexpr float kShowSeconds = 0.4f, kHideSeconds = 0.16f;
    ui::Box& screen = UI::dress::Passive(window, sortingOrder);
    window._screenOverlap = window._screenBlock = true;
    auto& stage = Stack(screen);
    Wallpaper(stage, palette::kInk, 0.12f);
    auto& light = Glow(stage, palette::kRare.WithAlpha(0.7f), 1100);
    // The light comes up with the stage, and dims as it goes.
    WindowAnimation::Add(
        window.Node(),
        engine::AnimationClip(kShowSeconds, motion::Fading(screen, 0, 1)).Scale(light, Curve::EaseOut(0.3f, 1)),
        engine::AnimationClip(kHideSeconds, motion::Fading(screen, 1, 0)).Scale(light, Curve::EaseIn(1, 0.6f)));
    return stage;
}

ui::Image& Wallet(ui::Parent parent, CurrencyType currency) {
    auto& pill = Pill(parent).Height(96).MinSize(230, 0).Padding({14, 0, 24, 0}).Named(engine::EnumName(currency));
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
    return Icon(holder, std::move(sprite), side);
}

ui::Image& Notice(ui::Parent parent, Sprite icon, std::string key) {
    auto& well = Well(parent).Row(kGap).Padding(28);
    Icon(well, std::move(icon), 72);
    Paragraph(well, std::move(key)).Left().Grow();
    return well;
}

ui::Text& TapHint(ui::Parent stage) {
    auto& hint = OnDark(Label(stage, "emberfold_tap_to_continue")).Pin(anchor::kBottom, {0, 90});
    motion::Pulse(hint);
    return hint;
}

ui::Box& Spot(ui::Parent parent, Vec2 anchor, Vec2 offset) {
    return Stack(parent).Size(0).Pin(anchor, offset);
}

RectTransformMovable& Movable(ui::Box& box) {
    auto& movable = box.Pin(anchor::kCenter).Node().Add<RectTransformMovable>();
    movable._smooth = 0.1f;
    return movable;
}

} // namespace Emberfold::parts
