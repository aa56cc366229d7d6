/*
 * Builds the small displays that windows share: amounts, prices, wallet counters, avatars and ad
 * buttons. Each builder adds kit widgets under a parent, puts a component on one of their nodes
 * and wires the widgets into its fields; the data comes later, through that component. Amount,
 * Amounts, Price and Holdings all reach BuildAmount, directly or through a template, so a Look is
 * the same wherever it appears.
 */
#include "windows/displays/templates.h"

#include "kit/motion.h"
#include "windows/displays/ad_state.h"
#include "windows/displays/build_info_display.h"
#include "windows/displays/currency_display.h"
#include "windows/displays/player_avatar.h"

namespace displays {
namespace {

using kit::Tone;

template <class Unit>
Template<Unit> UnitsIn(ui::Box& row, Look look) {
    // The look is captured by value because the template outlives this call and builds its units
    // later.
    return {row, [look](Unit& unit) { BuildAmount(unit, look); }};
}

/// The last change floats away from the counter and fades.
AnimationContainer Drift(ui::Text& delta, Color color) {
    // The clip keeps a Ref of its own, since it plays long after this function has returned.
    // Opacity stays full for the first two thirds: t = 0.5 gives 1.5, clamped to 1, while t = 0.9
    // gives 0.3 and t = 1 gives 0. Meanwhile the offset goes from -56 to -96.
    return kit::motion::Clip(delta, 1.6f, [delta = Ref<ui::Text>(delta), color](float t) {
        delta->SetColor(color.Lighter(0.35f)).SetGroupAlpha(Clamp01(3 * (1 - t)));
        delta->SetAnchoredPosition({0, -56 - 40 * t});
    });
}

} // namespace

void BuildAmount(ResourceAmountUnit& unit, Look look) {
    const bool tile = look == Look::Tiles;
    // Only Tiles puts a card inside the unit; the other looks turn the unit's own box into a row.
    ui::Box& holder = tile ? kit::Card(ui::BoxOf(unit).Shrink()).MinSize(150, 0) : ui::BoxOf(unit).Row(8).Shrink();
    unit._image = kit::Icon(holder, {}, tile ? 110 : 60);
    unit._amount = look == Look::Inline ? kit::Label(holder) : kit::Heading(holder);
    if (look == Look::OnButton) kit::OnDark(*unit._amount);
}

ResourceAmountUnit& Amount(ui::Parent parent, Look look) {
    auto& unit = kit::Stack(parent).Node().Add<ResourceAmountUnit>();
    BuildAmount(unit, look);
    return unit;
}

Template<ResourceAmountUnit> Amounts(ui::Parent parent, Look look) {
    return UnitsIn<ResourceAmountUnit>(kit::CenteredRow(parent, 20).Shrink(), look);
}

ResourcePrice& Price(ui::Parent parent, Look look) {
    const auto units = Amounts(parent, look);
    // Amounts returns just the template, so the component goes on the node that the template calls
    // its home.
    auto& price = units.Home()->Add<ResourcePrice>();
    price._pool._toClone = units;
    return price;
}

ResourceAvalablePrice& Holdings(ui::Parent parent, Look look) {
    auto& row = kit::CenteredRow(parent, 20).Shrink();
    auto& holdings = row.Node().Add<ResourceAvalablePrice>();
    // Amounts cannot serve here, because its template makes plain units and the holdings need ones
    // that can follow a warehouse item.
    holdings._unit = UnitsIn<UpdatableResourceAmountUnit>(row, look);
    return holdings;
}

WalletDisplay& WalletPill(ui::Parent parent, CurrencyType currency) {
    auto& pill = kit::Pill(parent).Padding(12, 8).MinSize(250, 0).Shrink().Named(ToText(currency));
    auto& display = pill.Node().Add<WalletDisplay>();
    display._type = currency;
    display._image = kit::Icon(pill, {}, 72);
    // WalletDisplay::GetOrigin reports this node's position, so flying icons head for the picture
    // and not for the middle of the pill.
    display._origin = display._image->Node();
    display._text = kit::OnDark(kit::Label(pill));
    kit::Icon(kit::Disc(pill, kit::palette::kConfirm, 64), kit::icons::kPlus, 30);
    ui::BoxOf(pill).Justify(kit::Align::Stretch);

    display._delta = kit::OverScene(kit::Label(pill)).Pin(kit::anchor::kBottom);
    // Transparent until a clip plays; both clips drive this one text and end at zero opacity, so
    // it is hidden again afterwards.
    display._delta->SetGroupAlpha(0);
    display._add = Drift(*display._delta, kit::palette::kConfirm);
    display._remove = Drift(*display._delta, kit::palette::kDanger);
    display._button = kit::HitArea(pill).Anchors({0, 0}, {1, 1}, {.top = -16, .bottom = -16});
    kit::AddClick(*display._button);
    return display;
}

ui::Box& Balance(ui::Parent parent, CurrencyType currency) {
    auto& row = kit::CenteredRow(parent, 8);
    auto& display = row.Node().Add<Core::UI::Windows::CurrencyDisplay>();
    kit::Icon(row, Global<ResourceIcons>()[CurrencyTypeExtentions::GetResourceId(currency)], 60);
    display._type = currency;
    display._amount = kit::Label(row);
    // Ad currency is the only one that also gets a limit, in a caption after the amount.
    if (currency == CurrencyType::exposedAd) row.Node().Add<CurrencyLimit>()._limit = kit::Caption(row);
    return row;
}

ui::Image& Avatar(ui::Parent parent, float side) {
    auto& disc = kit::Disc(parent, kit::palette::kSky, side);
    auto& avatar = disc.Node().Add<PlayerAvatar>();
    avatar._avatar = kit::Icon(disc, {}, side * 0.74f);
    return disc;
}

ui::Button& AdButton(ui::Parent parent, std::string key) {
    auto& button = kit::Button(parent, Tone::Premium).Named(key);
    auto& state = button.Node().Add<AdState>();
    state._ready = kit::Icon(button, kit::icons::kPlay, 40).Node();
    // Starts hidden, so the button shows its play symbol until AdState decides otherwise.
    state._waiting = kit::Spinner(button, kit::palette::kOnDark, 44).Hidden().Node();
    // The key is moved from here, so this has to stay the last use of it. An empty key leaves a
    // button with symbols and no heading.
    if (!key.empty()) kit::OnDark(kit::Heading(button, std::move(key)));
    return button;
}

ui::Text& BuildInfo(ui::Parent parent) {
    auto& text = kit::Caption(parent);
    text.Node().Add<BuildInfoDisplay>()._info = text;
    return text;
}

} // namespace displays
