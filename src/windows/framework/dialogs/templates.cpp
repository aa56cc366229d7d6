/*
 * Lays out the common dialogs and ties each builder to its window type through the constants at
 * the end. The builders fill in the widget references that the window classes attach their
 * behaviour to, so a reference left out here would be missing when the window wires its buttons.
 */
#include "kit/motion.h"
#include "windows/framework/dialogs/approve_window.h"
#include "windows/framework/dialogs/error_window.h"
#include "windows/framework/dialogs/lost_connection_window.h"
#include "windows/framework/dialogs/ok_window.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/dressing.h"

namespace {

using kit::Tone;

void BuildOkWindow(OkWindow& window) {
    const auto dialog = dress::Notice(window, "💬", "ui_notice_title");
    window._message = kit::Paragraph(dialog.body);
    // The backdrop is an exit as well, so a tap beside the dialog dismisses it.
    window._exits = {kit::Button(dialog.body, Tone::Confirm, "ui_ok"), dialog.backdrop};
}

void BuildLogOutApproveWindow(LogOutApproveWindow& window) {
    const auto dialog = dress::Notice(window, "🚪", "ui_log_out_title");
    kit::Paragraph(dialog.body, "ui_log_out_text");
    auto& answers = kit::Row(dialog.body);
    // A tap on the backdrop counts as a refusal, never as consent.
    window._reject = {kit::Button(answers, Tone::Inform, "ui_cancel").Grow(), dialog.backdrop};
    window._accept = kit::Button(answers, Tone::Danger, "ui_log_out_accept").Grow();
}

void BuildErrorWindow(ErrorWindow& window) {
    const auto dialog = dress::Notice(window, "⚠️", "ui_server_error_title", Tone::Danger);
    // Markup is off for both texts, since they come from the server and have to appear literally,
    // even if they contain formatting characters.
    window._label = kit::Heading(dialog.body).Markup(false);
    window._message = kit::Paragraph(dialog.body).Markup(false);
    // The backdrop is no exit here, so a stray tap does not lose the error.
    window._exit = kit::Button(dialog.body, Tone::Inform, "ui_close");
}

void BuildLostConnectionWindow(LostConnectionWindow& window) {
    const auto dialog = dress::Notice(window, "📡", "ui_lost_connection_title", Tone::Danger);
    // This replaces the order that Notice has just set, so it has to come after that call.
    window._sortingOrder = order::kLostConnection;
    kit::Paragraph(dialog.body, "ui_lost_connection_text");
    // The only control: neither the backdrop nor a close button leads back into the game.
    window._restartGame = kit::Button(dialog.body, Tone::Confirm, kit::icons::kRefresh, "ui_restart");
}

void BuildWaitingWindow(WaitingWindow& window) {
    // Touches are caught from the start, even while the shade is still invisible, so the player
    // cannot tap anything underneath during a request.
    auto& screen = dress::Overlay(window, order::kWaiting).CatchTouches();
    // Unseen at first, so that a quick reply causes no flash.
    auto& shade = kit::Backdrop(screen);
    kit::Spinner(shade);
    shade.SetGroupAlpha(0);
    window._show = kit::motion::Fade(shade, 0, 1);
    // An operation that ends within 0.4 seconds shows no spinner, unless the caller forces it.
    window._showOffset = 0.4f;
}

const WindowTemplate<OkWindow> kOk(BuildOkWindow);
const WindowTemplate<LogOutApproveWindow> kLogOut(BuildLogOutApproveWindow);
const WindowTemplate<ErrorWindow> kError(BuildErrorWindow);
const WindowTemplate<LostConnectionWindow> kLostConnection(BuildLostConnectionWindow);
const WindowTemplate<WaitingWindow> kWaiting(BuildWaitingWindow);

} // namespace
