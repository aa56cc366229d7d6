/*
 * Turns tones and skins into the visible pieces of the kit. Most pieces start in Face, which adds
 * an image with a colour and a skin, and then get their flow, padding and place; larger ones such
 * as Tag or BusyVeil are put together from smaller ones. Some return an inner part, the text of a
 * Tag or the fill of a Bar, so to size the whole piece a caller must go to the parent.
 */
#include "kit/panels.h"

#include "kit/skins.h"
#include "kit/texts.h"

namespace kit {
namespace {

using namespace palette;

class Spin : public Component {
    // The angle comes from the clock and is not added up, so a skipped frame does no harm and all
    // spinners turn in step. At 300 degrees a second a turn takes 1.2 seconds, and unscaled time
    // keeps it going while the game is paused.
    void OnUpdate() override { Node().SetLocalRotation(Euler(0, 0, -Time::UnscaledNow() * 300)); }
};

ui::Image& Face(ui::Parent parent, Color color, ui::Skin skin) {
    return parent->Child<ui::Image>().SetColor(color).SetSkin(skin);
}

} // namespace

Color FaceColor(Tone tone) {
    // Without a default case the compiler can warn about a new tone that has no colour yet.
    switch (tone) {
        case Tone::Confirm: return kConfirm;
        case Tone::Inform: return kInform;
        case Tone::Premium: return kPremium;
        case Tone::Danger: return kDanger;
        case Tone::Rare: return kRare;
        case Tone::Muted: return kDisabled;
        case Tone::Night: return kNight;
        case Tone::Paper: return kPaper;
        case Tone::Card: break;
    }
    return kCard;
}

Color TextColor(Tone tone) {
    // A new light tone has to be listed here too, or its text will be white on a light face.
    return tone == Tone::Paper || tone == Tone::Card ? kInk : kOnDark;
}

ui::Image& Icon(ui::Parent parent, Sprite sprite, float side) {
    return parent->Child<ui::Image>().SetSprite(std::move(sprite)).Size(side);
}

ui::Image& Picture(ui::Parent parent, Sprite sprite) {
    auto& picture = Face(parent, engine::kWhite, {.radius = skins::kCard.radius}).SetSprite(std::move(sprite));
    picture._fit = ui::Fit::Cover;
    return picture;
}

ui::Image& Panel(ui::Parent parent) {
    // The lip is added to the lower padding to keep content off it. Catching touches stops a tap
    // on the paper from reaching a backdrop behind it.
    return Face(parent, kPaper, skins::kPanel)
        .Column(kGap)
        .Padding({32, 32, 32, 32 + skins::kPanel.lip})
        .CatchTouches();
}

ui::Image& Card(ui::Parent parent) {
    return Face(parent, kCard, skins::kCard).Column(kSmallGap).Padding({20, 20, 20, 20 + skins::kCard.lip});
}

ui::Image& Well(ui::Parent parent) {
    return Face(parent, kGroove.WithAlpha(0.6f), {.radius = skins::kCard.radius}).Column(kSmallGap).Padding(20);
}

ui::Image& Pill(ui::Parent parent, Tone tone) {
    const bool floats = tone == Tone::Night || tone == Tone::Paper;
    auto& pill = Face(parent, FaceColor(tone), {.radius = skins::kRound, .shadow = floats ? 16.f : 0});
    // AlignSelf keeps a column from stretching the pill to its full width.
    return pill.Row(kSmallGap).Padding(24, 10).Justify(Align::Center).AlignSelf(Align::Center);
}

ui::Text& Tag(ui::Parent parent, Tone tone, std::string key) {
    return Caption(Pill(parent, tone).Padding(20, 8), std::move(key)).SetColor(TextColor(tone));
}

ui::Text& Ribbon(ui::Parent parent, Tone tone, std::string key) {
    auto& pill = Pill(parent, tone).Padding(16, 4).Pin(anchor::kTop, {0, 28});
    return Caption(pill, std::move(key)).SetColor(TextColor(tone));
}

ui::Image& Badge(ui::Parent parent) {
    auto& badge = Face(parent, kDanger, {.radius = skins::kRound, .outline = 4, .outlineColor = kCard});
    // With 14 of padding on each side, a text up to 16 wide leaves the badge at 44; one of 30
    // widens it to 58.
    return badge.MinSize(44, 44).Padding(14, 4).Pin(anchor::kTopRight, {8, 8});
}

ui::Image& Disc(ui::Parent parent, Color color, float side) {
    return Face(parent, color, {.radius = skins::kRound, .sheen = 0.18f}).Size(side);
}

ui::Image& Glow(ui::Parent parent, Color color, float side) {
    // The blur follows the size, so a glow of any side looks equally soft: 200 gives 140.
    return Face(parent, color, {.radius = skins::kRound, .blur = side * 0.7f}).Size(side).Pin(anchor::kCenter);
}

ui::Image& Selection(ui::Parent parent, Color color) {
    return Face(parent, color, {.radius = skins::kCard.radius, .ring = 8}).Fill();
}

ui::Image& Veil(ui::Parent parent) {
    return Face(parent, kPaper.WithAlpha(0.72f), {.radius = skins::kCard.radius}).Fill().Column(4).Centered();
}

ui::Image& Divider(ui::Parent parent) {
    return Face(parent, kGroove, {.radius = 2}).Height(4);
}

GradientImage& Wallpaper(ui::Parent parent, Color color, float lift) {
    auto& wallpaper = parent->Child<GradientImage>();
    wallpaper._startColor = color;
    wallpaper._endColor = color.Lighter(lift);
    wallpaper._angle = 90;
    wallpaper.Fill().CatchTouches();
    return wallpaper;
}

ui::Image& Bar(ui::Parent parent, Tone tone, float height) {
    auto& track = Face(parent, kGroove, {.radius = skins::kRound}).Height(height).MinSize(120, 0);
    // In a row growing takes the free width; in a column it would act on the height, which is
    // fixed here.
    if (parent->GetStyle().flow == ui::Flow::Row) track.Grow();
    return Face(track, FaceColor(tone), {.radius = skins::kRound, .sheen = 0.3f}).Fill();
}

ui::Box& Track(ui::Image& fill) {
    // Goes up exactly one level, so it is meant for the image that Bar returned.
    return ui::BoxOf(*fill.Node().Parent());
}

ui::Box& Spinner(ui::Parent parent, Color color, float side) {
    // A ring an eighth of the side thick, 16 for 128. The faint full circle stands still while an
    // arc of 0.3, or 108 degrees, turns on it.
    const ui::Skin ring{.radius = skins::kRound, .ring = side / 8};
    auto& holder = Face(parent, color.WithAlpha(0.25f), ring).Size(side).Named("Spinner");
    auto& arc = Face(holder, color, ring).Fill().SetFillAmount(0.3f);
    arc._fillMethod = ui::FillMethod::Radial;
    arc.Node().Add<Spin>();
    return holder;
}

ui::Image& BusyVeil(ui::Parent parent) {
    auto& veil = Veil(parent).CatchTouches().Hidden();
    // The default white would hardly show on the pale veil.
    Spinner(veil, kInform);
    return veil;
}

ui::Box& EmptyState(ui::Parent parent, Sprite icon, std::string key) {
    auto& column = Column(parent).Padding(kMargin, 56).Justify(Align::Center);
    Icon(column, std::move(icon), kLargeIcon).SetGroupAlpha(0.75f);
    Paragraph(column, std::move(key)).SetColor(kMuted);
    return column;
}

} // namespace kit
