#pragma once

#include "kit/panels.h"

namespace kit {

/// A sliding on-off switch.
ui::Toggle& Switch(ui::Parent parent);
/// The bed for a row of tabs.
ui::Image& Tabs(ui::Parent parent);
/// One of several choices, of which exactly one is on. Either the key or the icon may be empty.
ui::Toggle& Tab(ui::Parent tabs, std::string key, Sprite icon = {});
ui::Slider& Slider(ui::Parent parent, Tone tone = Tone::Inform);
/// A one-line text field, named after its placeholder's key.
ui::InputField& Field(ui::Parent parent, std::string placeholderKey);
/// A white row that begins with an icon and a name; add the control or value to it.
ui::Image& Setting(ui::Parent parent, Sprite icon, std::string key);

} // namespace kit
