/*
 * Assembles a dialog inside a root that fills the screen: a backdrop, then a column that places
 * the frame, then a title band and a body inside the frame. The backdrop goes in first, so the
 * frame lies over it and can be touched. Dialog and Sheet differ in the dimming and in where the
 * frame stands.
 */
#include "kit/dialog.h"

#include "kit/buttons.h"
#include "kit/skins.h"
#include "kit/texts.h"

namespace kit {
namespace {

constexpr float kFrameWidth = 1000, kHeaderHeight = 156;
/// Leaves the wallet at the top of the screen in sight.
constexpr float kTopClearance = 170;

DialogParts Framed(ui::Parent root, std::string titleKey, Tone tone, Color dim, Align place) {
    auto& backdrop = Backdrop(root, dim);
    auto& area = Column(root).Fill().Padding({0, kTopClearance, 0, place == Align::End ? kMargin : 96}).Justify(place);
    // Panel's own gap and padding are cleared so that the band reaches the edges; the lip alone
    // stays reserved below.
    auto& frame = Panel(area).Width(kFrameWidth).Column(0).Padding({0, 0, 0, skins::kPanel.lip}).Shrink();

    // The band is a rounded panel that reaches past its clip, which leaves only its upper corners round.
    const float radius = skins::kPanel.radius;
    auto& top = Row(frame).Height(kHeaderHeight).Padding({48, 0, 20, 0}).Clip();
    top.Child<ui::Image>()
        .Anchors({0, 0}, {1, 1}, {.bottom = -radius})
        .SetColor(FaceColor(tone).Darker(0.03f))
        .SetSkin({.radius = radius, .sheen = 0.22f});
    auto& header = Row(top, 20).Grow();
    auto& title = Title(header, std::move(titleKey)).Left().SetColor(TextColor(tone));
    // Added to the outer row, so a tag put into the growing header stays left of it.
    auto& close = CloseButton(top);

    return {backdrop, frame, header, title, close, Column(frame).Padding(40).Grow()};
}

} // namespace

DialogParts Dialog(ui::Parent root, std::string titleKey, Tone tone) {
    return Framed(root, std::move(titleKey), tone, palette::kDim, Align::Center);
}

DialogParts Sheet(ui::Parent root, std::string titleKey, Tone tone) {
    return Framed(root, std::move(titleKey), tone, engine::kClear, Align::End);
}

ui::Button& Backdrop(ui::Parent root, Color color) {
    auto& backdrop = HitArea(root->Fill()).Named("Backdrop");
    backdrop.SetColor(color);
    return backdrop;
}

} // namespace kit
