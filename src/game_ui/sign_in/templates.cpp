/*
 * Lays out the three sign-in windows. Each builder creates its widgets in order and stores those
 * the window works with in its public references, so a control left out here stays unset there.
 * The WindowTemplate constants at the end tie each builder to its window type.
 */
#include "game_ui/posters/templates.h"
#include "game_ui/sign_in/guest_warning_window.h"
#include "game_ui/sign_in/login_window.h"
#include "game_ui/sign_in/no_loged_in_window.h"
#include "windows/framework/dressing.h"

namespace {

using kit::Tone;

void BuildNoLogedInWindow(NoLogedInWindow& window) {
    auto& screen = dress::Overlay(window, order::kDialog);
    posters::TitleScreen(screen);
    auto& panel = kit::Panel(screen).Width(920).Pin(kit::anchor::kBottom, {0, 130});
    kit::Heading(panel, "ui_welcome");
    window._playAsQuest = kit::Button(panel, Tone::Confirm, "ui_play_as_guest").Height(160);
    window._signIn = kit::Button(panel, Tone::Inform, "✉️", "ui_sign_in_by_email");
}

void BuildLoginWindow(LoginWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_sign_in_title");
    window._exit = dialog.close;

    kit::Paragraph(dialog.body, "ui_sign_in_text");
    window._email._input = kit::Field(dialog.body, "ui_email_placeholder");
    // Keeps the hint's whole node, so it can be shown or hidden apart from the field.
    window._wrongEmail = kit::Section(dialog.body, "ui_email_hint").Node();
    window._getPin = kit::Button(dialog.body, Tone::Inform, "✉️", "ui_get_pin");

    // Everything for the PIN goes into one column, so switching _pinRoot on or off takes the
    // divider, text, field and button together.
    auto& pin = kit::Column(dialog.body);
    kit::Divider(pin);
    kit::Paragraph(pin, "ui_pin_sent");
    window._pin._input = kit::Field(pin, "ui_pin_placeholder");
    window._login = kit::Button(pin, Tone::Confirm, "ui_sign_in");
    window._pinRoot = pin.Node();
}

void BuildGuestWarningWindow(GuestWarningWindow& window) {
    const auto dialog = dress::Notice(window, "🎒", "ui_guest_warning_title", Tone::Premium);
    kit::Paragraph(dialog.body, "ui_guest_warning_text");
    window._continue = kit::Button(dialog.body, Tone::Confirm, "ui_guest_continue");
}

const WindowTemplate<NoLogedInWindow> kNoLogedIn(BuildNoLogedInWindow);
const WindowTemplate<LoginWindow> kLogin(BuildLoginWindow);
const WindowTemplate<GuestWarningWindow> kGuestWarning(BuildGuestWarningWindow);

} // namespace
