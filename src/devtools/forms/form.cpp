/*
 * Wraps the kit's widgets for the desktop editors, giving them one control height and one caption
 * width so that forms line up. The line helpers build on each other: Line makes the captioned row,
 * and FieldLine and SwitchLine put a control in it that bears the caption as its name. ReadInt
 * uses that name to tell the user which field is wrong.
 */
#include "devtools/forms/form.h"

#include "engine/core/text.h"

namespace devtools::form {

namespace {

constexpr float kControlHeight = 88, kCaptionWidth = 250;

} // namespace

ui::Canvas& Screen(std::string name) {
    auto& canvas = kit::Screen(SceneObject::Create(std::move(name)), 0);
    canvas._referenceSize = {3400, 2000};
    return canvas;
}

ui::Image& Sheet(ui::Parent parent, std::string title) {
    auto& sheet = kit::Panel(parent).Column(kit::kSmallGap).Padding({36, 28, 36, 48});
    kit::Heading(sheet, std::move(title)).Left();
    return sheet;
}

// The popup starts hidden, and the caller shows it through `root`. The backdrop is added before
// the sheet so that it lies behind it. The body takes the height that the header leaves.
Modal Popup(ui::Parent parent, std::string title) {
    auto& root = kit::Stack(parent).Fill().Named(title).Hidden();
    kit::Backdrop(root);
    auto& sheet = kit::Panel(root).Anchors({0, 0}, {1, 1}, {80, 60, 80, 150}).Padding({48, 32, 48, 56});
    auto& header = kit::Row(sheet);
    kit::Title(header, std::move(title)).Left();
    return {root, header, kit::Row(sheet, 48).AlignChildren(ui::Align::Stretch).Grow().Shrink()};
}

ui::Button& Button(ui::Parent parent, kit::Tone tone, std::string caption) {
    // Clearing the kit's minimum size lets the smaller fixed height take effect.
    return kit::Button(parent, tone, std::move(caption)).MinSize(0, 0).Height(kControlHeight).Padding({32, 0, 32, 12});
}

ui::Button& IconButton(ui::Parent parent, kit::Tone tone, Sprite icon, std::string name) {
    return kit::IconButton(parent, tone, std::move(icon), kControlHeight).MinSize(0, 0).Named(std::move(name));
}

ui::InputField& Field(ui::Parent parent, std::string name) {
    return kit::Field(parent, std::move(name)).Height(kControlHeight).Padding(24, 4);
}

ui::Text& Value(ui::Parent parent) {
    return kit::Label(parent).Left().Markup(false);
}

ui::Box& Line(ui::Parent parent, std::string caption) {
    auto& line = kit::Row(parent, kit::kSmallGap).Named(caption + " line");
    // Aligned to the start, the caption stays level with the top of a control that is taller than
    // one line.
    kit::Caption(line, caption + ":").Left().Size(kCaptionWidth, kControlHeight).AlignSelf(ui::Align::Start);
    return line;
}

ui::InputField& FieldLine(ui::Parent parent, std::string caption) {
    // A width of 0 with Grow makes the field fill the rest of the row, whatever its text.
    return Field(Line(parent, caption), caption).Width(0).Grow();
}

ui::Toggle& SwitchLine(ui::Parent parent, std::string caption) {
    return kit::Switch(Line(parent, caption)).Height(kControlHeight).Named(caption);
}

int ReadInt(const ui::InputField& field) {
    // Spaces around the number are accepted. For "12a" in a field named Width the message reads:
    // Width must be a whole number, not "12a".
    if (const auto number = engine::ParseNumber<int>(engine::Trim(field.GetText()))) return *number;
    throw engine::FormatError(Format("{0} must be a whole number, not \"{1}\"", field.Node().Name(), field.GetText()));
}

} // namespace devtools::form
