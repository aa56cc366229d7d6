/*
 * Shows a message given either as finished text or as a localization key.
 */
#include "windows/framework/dialogs/ok_window.h"

#include "engine/platform/localization.h"

void OkWindow::SetText(std::string text) {
    _message->SetText(std::move(text));
}

void OkWindow::SetTextByKey(const std::string& key) {
    const std::string text = engine::Localization::Translate(key, "");
    // An empty translation counts as a missing one, so the player sees the key and not a blank
    // message.
    if (text.empty()) {
        Log<OkWindow>::Warn(
            Format("[Localization]No loc, key:\"{0}\". at {1}", key, LogExtentions::GetHierarchyName(*this)));
    }
    SetText(text.empty() ? key : text);
}
