/*
 * Builds the kit's text styles on one helper, which adds a text child with a size, ink colour and
 * key. The styles differ in size and in what they override afterwards. Each returns the text
 * itself, so calls can be chained.
 */
#include "kit/texts.h"

#include "kit/palette.h"

namespace kit {
namespace {

ui::Text& Sized(ui::Parent parent, std::string key, float size) {
    return parent->Child<ui::Text>().FontSize(size).SetColor(palette::kInk).SetKey(std::move(key));
}

} // namespace

ui::Text& Logo(ui::Parent parent, std::string name) {
    // The name goes in through SetText, so it is not taken for a translation key.
    return Sized(parent, {}, 160).SetText(std::move(name));
}

ui::Text& Hero(ui::Parent parent, std::string key) {
    return Sized(parent, std::move(key), 88);
}

ui::Text& Title(ui::Parent parent, std::string key) {
    return Sized(parent, std::move(key), 56);
}

ui::Text& Heading(ui::Parent parent, std::string key) {
    return Sized(parent, std::move(key), 44);
}

ui::Text& Label(ui::Parent parent, std::string key) {
    return Sized(parent, std::move(key), 38);
}

ui::Text& Caption(ui::Parent parent, std::string key) {
    return Sized(parent, std::move(key), 30).SetColor(palette::kMuted).ShrinkFloor(0.8f);
}

ui::Text& Paragraph(ui::Parent parent, std::string key) {
    // A floor of 1 rules out any shrinking, so the text keeps Label's size of 38.
    return Label(parent, std::move(key)).ShrinkFloor(1);
}

ui::Text& Section(ui::Parent parent, std::string key) {
    return Caption(parent, std::move(key)).Left();
}

ui::Text& OnDark(ui::Text& text) {
    return text.SetColor(palette::kOnDark);
}

ui::Text& OverScene(ui::Text& text) {
    return OnDark(text).Outline(palette::kInk);
}

} // namespace kit
