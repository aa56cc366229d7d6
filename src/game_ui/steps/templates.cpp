/*
 * Builds the monologue window: a name pill, text, a slot for content and a button whose label
 * stays blank until a speech is displayed.
 */
#include "game_ui/steps/monologue_window.h"
#include "kit/motion.h"
#include "windows/framework/dressing.h"

namespace {

void BuildMonologueWindow(MonologueWindow& window) {
    auto& panel = kit::Panel(dress::Overlay(window, order::kStory)).Width(1000).Pin(kit::anchor::kBottom, {0, 56});
    panel.Padding({40, 72, 40, 50});
    window._root = panel.Node();
    window._name = kit::OnDark(
        kit::Heading(kit::Pill(panel, kit::Tone::Rare).Padding(40, 14).Pin(kit::anchor::kTopLeft, {48, 40})));
    // The minimum height keeps the panel from collapsing when Clear empties the text.
    window._text = kit::Paragraph(panel).MinSize(0, 96);
    window._contentRoot = kit::Stack(panel).Node();
    window._next = kit::Button(panel, kit::Tone::Confirm).Named("Next");
    window._buttonLabel = kit::OnDark(kit::Heading(window._next));
    window._animation = kit::motion::SlideIn(*window._text, {0, -24});
}

const WindowTemplate<MonologueWindow> kMonologue(BuildMonologueWindow);

} // namespace
