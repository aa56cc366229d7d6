/*
 * Builds the two update notices, one that can be put off and one that offers only the store, and
 * ties each to its window type through a WindowTemplate constant.
 */
#include "game_ui/update/update_available_window.h"
#include "game_ui/update/update_required_window.h"
#include "windows/framework/dressing.h"

namespace {

using kit::Tone;

void BuildUpdateAvailableWindow(UpdateAvailableWindow& window) {
    const auto dialog = dress::Notice(window, "✨", "ui_update_available_title");
    // Switched on in this window alone, because here closing counts as going on without the
    // update.
    dialog.close.SetActive(true);
    window._close = dialog.close;
    // The text must have room for the version, which Init passes as its argument.
    window._version = kit::Paragraph(dialog.body, "ui_update_available_text");
    auto& answers = kit::Row(dialog.body);
    window._skip = kit::Button(answers, Tone::Inform, "ui_update_later").Grow();
    window._update = kit::Button(answers, Tone::Confirm, "ui_update_now").Grow();
}

void BuildUpdateRequiredWindow(UpdateRequiredWindow& window) {
    const auto dialog = dress::Notice(window, "🚀", "ui_update_required_title", Tone::Premium);
    window._version = kit::Paragraph(dialog.body, "ui_update_required_text");
    window._update = kit::Button(dialog.body, Tone::Confirm, "ui_update_now");
}

const WindowTemplate<UpdateAvailableWindow> kAvailable(BuildUpdateAvailableWindow);
const WindowTemplate<UpdateRequiredWindow> kRequired(BuildUpdateRequiredWindow);

} // namespace
