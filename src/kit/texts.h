#pragma once

#include "kit/layout.h"

// `key` is a translation key, or a fixed text where the game has no translation. Texts are centred unless told
// `.Left()` or `.Right()`.
namespace kit {

/// A game's name on its title screen.
ui::Text& Logo(ui::Parent parent, std::string name);
/// For the one big number or word of a window.
ui::Text& Hero(ui::Parent parent, std::string key = {});
ui::Text& Title(ui::Parent parent, std::string key = {});
ui::Text& Heading(ui::Parent parent, std::string key = {});
ui::Text& Label(ui::Parent parent, std::string key = {});
/// Small and muted.
ui::Text& Caption(ui::Parent parent, std::string key = {});
/// Wraps instead of shrinking.
ui::Text& Paragraph(ui::Parent parent, std::string key = {});
/// The caption above a group of things.
ui::Text& Section(ui::Parent parent, std::string key);

/// White, for a coloured or dark face.
ui::Text& OnDark(ui::Text& text);
/// White with an ink outline, for the world and for pictures.
ui::Text& OverScene(ui::Text& text);

} // namespace kit
