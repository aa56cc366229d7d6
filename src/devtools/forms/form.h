#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"
#include "kit/kit.h"

namespace devtools::form {

// The kit's pieces at the compact size that suits a mouse and a desktop window.

/// The window that the editors are laid out for.
inline const Vec2i kWindowSize{1440, 880};

ui::Canvas& Screen(std::string name);
/// A sheet of paper with a heading; a column.
ui::Image& Sheet(ui::Parent parent, std::string title);
/// A sheet that fills the parent over a dimmed backdrop.
struct Modal {
    ui::Box& root;
    ui::Box& header;
    ui::Box& body;
};
Modal Popup(ui::Parent parent, std::string title);

ui::Button& Button(ui::Parent parent, kit::Tone tone, std::string caption);
ui::Button& IconButton(ui::Parent parent, kit::Tone tone, Sprite icon, std::string name);
ui::InputField& Field(ui::Parent parent, std::string name);
/// Shows what people typed, so it reads no markup.
ui::Text& Value(ui::Parent parent);

/// A row that begins with a caption and is named after it.
ui::Box& Line(ui::Parent parent, std::string caption);
ui::InputField& FieldLine(ui::Parent parent, std::string caption);
ui::Toggle& SwitchLine(ui::Parent parent, std::string caption);

/// Throws FormatError unless the field holds a decimal integer.
int ReadInt(const ui::InputField& field);

} // namespace devtools::form
