#pragma once

#include "kit/icons.h"
#include "kit/panels.h"

namespace kit {

/// Makes a control answer a press with the click sound.
void AddClick(ui::Control& control);
/// Gives any control the look, feel and click of a button; it becomes a centred row.
void DressButton(ui::Control& control, Tone tone);
/// The same for a white card that is tapped as a whole; it becomes a column.
void DressCard(ui::Control& control);

/// Add icons or a price to it as to any row; with an empty key it has no text. In a row, Grow() shares the width.
/// Its object is named after the key.
ui::Button& Button(ui::Parent parent, Tone tone, std::string key = {});
/// With an icon before the text.
ui::Button& Button(ui::Parent parent, Tone tone, Sprite icon, std::string key);
/// The first text on a button, to change it later.
ui::Text& TextOf(ui::Box& button);

/// A square button with an icon. The symbols of kit::icons take the tone's text colour.
ui::Button& IconButton(ui::Parent parent, Tone tone, Sprite icon, float side = kTouchSize);
ui::Button& RoundButton(ui::Parent parent, Tone tone, Sprite icon, float side = kTouchSize);
/// Named "Close".
ui::Button& CloseButton(ui::Parent parent);
/// A paper tile with an icon over a caption, as on the HUD.
ui::Button& TileButton(ui::Parent parent, Sprite icon, std::string key);
ui::Button& CardButton(ui::Parent parent);
/// Only a text, for the least important action.
ui::Button& LinkButton(ui::Parent parent, std::string key);
/// Invisible, over the whole parent and whatever was added to it before.
ui::Button& HitArea(ui::Parent parent);

} // namespace kit
