#pragma once

#include "foundation/widgets/gradient_image.h"
#include "kit/layout.h"
#include "kit/palette.h"

namespace kit {

/// What a coloured face means. Paper and Card are the two light ones, with ink text.
enum class Tone { Confirm, Inform, Premium, Danger, Rare, Muted, Night, Paper, Card };

Color FaceColor(Tone tone);
Color TextColor(Tone tone);

constexpr float kSmallIcon = 56;
constexpr float kIcon = 96;
constexpr float kLargeIcon = 160;

/// An emoji, an SVG file or a texture, in a square.
ui::Image& Icon(ui::Parent parent, Sprite sprite = {}, float side = kIcon);
/// Fills its box with rounded corners, cropping the picture.
ui::Image& Picture(ui::Parent parent, Sprite sprite = {});

/// A raised sheet of paper with a shadow; a column that catches touches.
ui::Image& Panel(ui::Parent parent);
/// A white card on paper; a column.
ui::Image& Card(ui::Parent parent);
/// A bed sunk into paper; a column.
ui::Image& Well(ui::Parent parent);
/// A rounded strip as wide as its content; a row.
ui::Image& Pill(ui::Parent parent, Tone tone = Tone::Night);
/// A pill with one short text, which is returned; the pill is its parent.
ui::Text& Tag(ui::Parent parent, Tone tone, std::string key = {});
/// A tag across the parent's upper edge. Returns the text; the pill is its parent.
ui::Text& Ribbon(ui::Parent parent, Tone tone, std::string key = {});
/// A red dot on the parent's upper right corner, which grows around a text put into it.
ui::Image& Badge(ui::Parent parent);
/// A coloured circle that centres what is put into it.
ui::Image& Disc(ui::Parent parent, Color color, float side);
/// A soft light behind whatever is added to the parent after it.
ui::Image& Glow(ui::Parent parent, Color color, float side);
/// A rim around the parent card that marks it as chosen.
ui::Image& Selection(ui::Parent parent, Color color = palette::kInform);
/// A pale sheet over the parent card that marks it as locked or spent; a centred column.
ui::Image& Veil(ui::Parent parent);
ui::Image& Divider(ui::Parent parent);
/// An opaque gradient over the whole parent, for screens that replace the world: the colour at the bottom, lighter
/// by `lift` at the top.
GradientImage& Wallpaper(ui::Parent parent, Color color, float lift = 0.45f);

/// A progress bar. Returns the fill, for SetFillAmount; `Track` gives the whole bar, for sizing it.
ui::Image& Bar(ui::Parent parent, Tone tone = Tone::Premium, float height = 36);
ui::Box& Track(ui::Image& fill);

/// Turns for as long as it is shown.
ui::Box& Spinner(ui::Parent parent, Color color = palette::kOnDark, float side = 128);
/// Covers the parent with a pale sheet and a spinner, and catches touches. Starts hidden.
ui::Image& BusyVeil(ui::Parent parent);
/// What a list shows instead of nothing.
ui::Box& EmptyState(ui::Parent parent, Sprite icon, std::string key);

} // namespace kit
