#pragma once

#include "engine/prelude.h"

namespace DebugMenu {
class GuiSurface;
}

namespace DebugMenu::Gui {

// The immediate-mode controls of the debug menu, for use inside GuiSurface::RunPass. They stack from the top, each as
// wide as there is room. Texts are shown as they stand, and need not be unique.

using Content = std::function<void()>;

void BeginPass(GuiSurface& surface);

/// True in the pass in which it was clicked.
bool Button(const std::string& caption);
void Label(const std::string& text);
/// Both give the text as edited in this pass.
std::string TextField(std::string text);
std::string TextArea(std::string text);
/// Wrapped, and can be selected but not edited.
void Readout(const std::string& text);
void Space(float points);
void Separator();

/// One control in each column; the weights share out the width.
void Row(std::initializer_list<float> weights, const Content& content);
void Colored(Color textColor, const Content& content);
/// Takes the height that is left, less `rowsBelow` rows of buttons. Writing to `position` scrolls it.
void Scroll(Vec2& position, const Content& content, int rowsBelow = 0);

} // namespace DebugMenu::Gui
