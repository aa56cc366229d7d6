/*
 * Builds touch controls from boxes, images and texts. A function adds the control to its parent,
 * adds the visible parts beneath it, then stores those parts in the control's fields, such as
 * _whenOn, _fill or _caret. Through these fields the widget reaches its looks, so a part is built
 * before it is assigned.
 */
#include "kit/controls.h"

#include "kit/buttons.h"
#include "kit/skins.h"
#include "kit/texts.h"

namespace kit {
namespace {

using namespace palette;

/// A control that is touched anywhere in its box but shows only what is put into it.
template <class Control>
Control& Bare(ui::Parent parent) {
    auto& control = parent->Child<Control>();
    control.SetColor(engine::kClear);
    return control;
}

ui::Image& Knob(ui::Parent parent, float side) {
    return Disc(parent, kCard, side).SetSkin({.radius = skins::kRound, .shadow = 14});
}

ui::Image& SwitchState(ui::Toggle& toggle, Color color, Align knobSide) {
    // The padding leaves 84 - 2 * 8 = 68 of height, just the knob's side, and 134 of width, so the
    // knob sits 66 further right when on.
    auto& track = Disc(toggle, color, 84).Width(150).Row().Padding(8).Justify(knobSide);
    Knob(track, 68);
    return track;
}

ui::Box& TabFace(ui::Parent parent, const std::string& key, const Sprite& icon, Color ink) {
    auto& row = CenteredRow(parent).Padding(kSmallGap, 0);
    if (icon) Icon(row, icon, 64);
    if (!key.empty()) Label(row, key).SetColor(ink);
    return row;
}

} // namespace

ui::Toggle& Switch(ui::Parent parent) {
    auto& toggle = Bare<ui::Toggle>(parent).Size(150, kTouchSize);
    toggle._whenOff = SwitchState(toggle, kDisabled, Align::Start).Node();
    toggle._whenOn = SwitchState(toggle, kConfirm, Align::End).Node();
    AddClick(toggle);
    return toggle;
}

ui::Image& Tabs(ui::Parent parent) {
    return Well(parent).Row(0).Padding(0);
}

ui::Toggle& Tab(ui::Parent tabs, std::string key, Sprite icon) {
    auto& tab = Bare<ui::Toggle>(tabs).Grow().Height(kTouchSize).Padding(8).Named(key.empty() ? icon.Name() : key);
    auto& chosen = tab.Child<ui::Image>().SetColor(kInform).SetSkin({.radius = 30, .sheen = 0.2f});
    // The face is built twice because its ink differs: light on the coloured image, dark while the
    // tab is off.
    TabFace(chosen, key, icon, kOnDark);
    tab._whenOn = chosen.Node();
    tab._whenOff = TabFace(tab, key, icon, kInk).Node();
    tab._group = tabs->Node();
    AddClick(tab);
    return tab;
}

ui::Slider& Slider(ui::Parent parent, Tone tone) {
    constexpr float kKnob = 68;
    // Half a knob of padding, 34, keeps a knob centred on either end of the bar inside the
    // slider's box.
    auto& slider = Bare<ui::Slider>(parent).Height(kTouchSize).Padding(kKnob / 2, 0);
    if (parent->GetStyle().flow == ui::Flow::Row) slider.Grow();
    slider._fill = Bar(slider, tone, 28);
    // Bar returns the fill, so the knob is hung on the fill's parent, after the fill and therefore
    // over it.
    auto& knob = Knob(Track(*slider._fill), kKnob).Pin(anchor::kCenter);
    Disc(knob, FaceColor(tone), kKnob / 2);
    slider._handle = knob;
    return slider;
}

ui::InputField& Field(ui::Parent parent, std::string placeholderKey) {
    auto& field = parent->Child<ui::InputField>().Height(kTouchSize).Padding(32, kSmallGap).Named(placeholderKey);
    field.SetColor(kCard).SetSkin({.radius = skins::kCard.radius, .outline = 4, .outlineColor = kPaperEdge});
    field._disabledColor = kGroove;
    field._placeholder = Label(field, std::move(placeholderKey)).Left().SetColor(kDisabled);
    // Typed text is shown as it is, so tags in it are not read as markup.
    field._label = Label(field).Left().Markup(false);
    field._caret = field.Child<ui::Image>().SetColor(kInform).Size(4, 52).Pin(anchor::kCenter);
    field._whenFocused = Selection(field).Node();
    return field;
}

ui::Image& Setting(ui::Parent parent, Sprite icon, std::string key) {
    auto& row = Card(parent).Row(kGap).Padding({28, 4, 28, 4 + skins::kCard.lip}).MinSize(0, 132);
    Icon(row, std::move(icon), 72);
    Label(row, std::move(key)).Left().Grow();
    return row;
}

} // namespace kit
