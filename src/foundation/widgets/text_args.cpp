/*
 * Keeps the pattern apart from the text it overwrites, so later calls still find the placeholders.
 */
#include "foundation/widgets/text_args.h"

#include "engine/ui/text.h"

void TextArgs::Fill(const std::vector<engine::FormatArg>& args) {
    ui::Text& text = *Node().Get<ui::Text>();
    if (_text.empty()) _text = text.GetText();
    text.SetText(engine::FormatList(_text, args));
}
