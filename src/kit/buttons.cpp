/*
 * Builds the kit's buttons out of a bare ui::Button by giving it colour, skin, padding, a press
 * depth and a click sound. Button does this for text buttons; the icon, round, close and tile
 * variants start from it and then override size, padding or skin, so the order of calls matters.
 * Cards and links are dressed separately.
 */
#include "kit/buttons.h"

#include "kit/skins.h"
#include "kit/sounds.h"
#include "kit/texts.h"

namespace kit {
namespace {

constexpr float kButtonHeight = 132;

void MakePressable(ui::Control& control, float sink) {
    control._sink = sink;
    AddClick(control);
}

ui::Image& IconOn(ui::Parent button, Tone tone, Sprite icon, float side) {
    // Only a symbol on a tone with ink text takes the ink colour; everything else is set to white.
    const bool tinted = TextColor(tone) == palette::kInk && IsSymbol(icon);
    return Icon(button, std::move(icon), side).SetColor(tinted ? palette::kInk : engine::kWhite);
}

} // namespace

void AddClick(ui::Control& control) {
    control.onPressed.Add([] { sounds::Play(sounds::Click()); });
}

void DressButton(ui::Control& control, Tone tone) {
    ui::Skin skin = skins::kButton;
    if (TextColor(tone) == palette::kInk) {
        skin.lipColor = palette::kPaperEdge;
    } else {
        control._disabledColor = palette::kDisabled;
    }
    control.SetColor(FaceColor(tone)).SetSkin(skin).MinSize(kTouchSize, kButtonHeight);
    // The bottom padding adds the lip's height, which centres the content on the face above it.
    control.Row(kSmallGap).Justify(Align::Center).Padding({32, 8, 32, 8 + skin.lip});
    MakePressable(control, 8);
}

void DressCard(ui::Control& control) {
    control.SetColor(palette::kCard).SetSkin(skins::kCard).MinSize(kTouchSize, kTouchSize);
    control.Column(kSmallGap).Padding({20, 20, 20, 20 + skins::kCard.lip});
    MakePressable(control, skins::kCard.lip);
}

ui::Button& Button(ui::Parent parent, Tone tone, std::string key) {
    return Button(parent, tone, {}, std::move(key));
}

ui::Button& Button(ui::Parent parent, Tone tone, Sprite icon, std::string key) {
    auto& button = parent->Child<ui::Button>().Named(key);
    DressButton(button, tone);
    if (icon) {
        // Worked out before the call below, because arguments are evaluated in no fixed order and
        // the icon is moved there.
        const float side = IsSymbol(icon) ? 40 : 64;
        IconOn(button, tone, std::move(icon), side);
    }
    if (!key.empty()) Heading(button, std::move(key)).SetColor(TextColor(tone));
    return button;
}

// For buttons that have a text; IconButton makes none. Inactive texts are found too.
ui::Text& TextOf(ui::Box& button) {
    return *button.Node().GetInChildren<ui::Text>(engine::Search::IncludeInactive);
}

ui::Button& IconButton(ui::Parent parent, Tone tone, Sprite icon, float side) {
    auto& button = Button(parent, tone).Size(side).Padding({0, 0, 0, 10}).Named(icon.Name());
    // A side of 100 gives a radius of 30, and an icon of 38 for a symbol or 60 otherwise.
    button._skin.radius = side * 0.3f;
    button._skin.lip = 10;
    const float share = IsSymbol(icon) ? 0.38f : 0.6f;
    IconOn(button, tone, std::move(icon), side * share);
    return button;
}

ui::Button& RoundButton(ui::Parent parent, Tone tone, Sprite icon, float side) {
    auto& button = IconButton(parent, tone, std::move(icon), side).Padding({0, 0, 0, 6});
    button._skin.radius = skins::kRound;
    // Lip and sink stay equal, so a press lowers the face by just the lip's height.
    button._skin.lip = button._sink = 6;
    return button;
}

ui::Button& CloseButton(ui::Parent parent) {
    return IconButton(parent, Tone::Danger, icons::kClose).Named("Close");
}

ui::Button& TileButton(ui::Parent parent, Sprite icon, std::string key) {
    auto& tile = Button(parent, Tone::Paper).Size(180, 188).Column(0).Padding({10, 10, 10, 20}).Named(key);
    // Replaces the whole skin, including the lip colour that DressButton chose.
    tile.SetSkin(skins::kTile);
    Icon(tile, std::move(icon));
    Caption(tile, std::move(key)).SetColor(palette::kInk);
    return tile;
}

ui::Button& CardButton(ui::Parent parent) {
    auto& card = parent->Child<ui::Button>();
    DressCard(card);
    return card;
}

ui::Button& LinkButton(ui::Parent parent, std::string key) {
    auto& link = parent->Child<ui::Button>().MinSize(kTouchSize, kTouchSize).Padding(kGap, 0).Named(key);
    link.SetColor(engine::kClear);
    MakePressable(link, 4);
    Label(link, std::move(key)).SetColor(palette::kInform);
    return link;
}

// Invisible, and unlike the other buttons it is given no press depth or click sound here.
ui::Button& HitArea(ui::Parent parent) {
    auto& area = parent->Child<ui::Button>().Fill();
    area.SetColor(engine::kClear);
    return area;
}

} // namespace kit
