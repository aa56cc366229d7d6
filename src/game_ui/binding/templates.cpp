/*
 * Builds the widgets of both binding windows and the state machine that decides which buttons of
 * the form can be pressed. BuildBindWindow creates the fields and buttons first, then BuildLooks
 * adds an animator state for each look, triggers that watch the inputs, and transitions that tie
 * them together. The window itself only reports a sent PIN, through the trigger stored in it here.
 */
#include "game_ui/binding/bind_window.h"
#include "game_ui/binding/window_state_machine.h"
#include "windows/framework/dressing.h"

namespace {

using namespace Core::UI::Windows::Login;
using kit::Tone;

// Adds a new trigger to the window's object and points its given member at the input. With wanted
// false the trigger is inverted, so one trigger type serves both a condition and its opposite.
template <class Trigger, class Input>
Ref<TranzitionTrigger> AddTrigger(BindWindow& window, Ref<Input> Trigger::* field, const Ref<Input>& input,
                                  bool wanted) {
    auto& trigger = window.Node().Add<Trigger>();
    trigger.*field = input;
    trigger._invert = !wanted;
    return trigger;
}

/// The form goes from empty, through a half-typed and a whole address, to a sent PIN and a whole one.
void BuildLooks(BindWindow& window, ui::Text& hint) {
    auto& animator = window.Node().Add<engine::Animator>();
    // Makes one look: an animator state that sets the hint and both buttons, and a window state
    // that names it. Both use the same name, which is what links them.
    const auto look = [&](const char* name, const char* hintKey, bool canAsk, bool canBind) -> Ref<WindowState> {
        animator.State(name,
                       engine::AnimationClip(0, [=, form = Ref<BindWindow>(window), hint = Ref<ui::Text>(hint)](float) {
                           hint->SetKey(hintKey);
                           form->_getPin->SetInteractable(canAsk);
                           form->_bind->SetInteractable(canBind);
                       }));
        auto& state = window.Node().Add<AnimatorTriggerState>();
        state._animator = animator;
        state._triggerName = name;
        return state;
    };
    const auto empty = look("empty", "ui_bind_enter_email", false, false);
    const auto invalid = look("invalid", "ui_email_hint", false, false);
    const auto address = look("address", "ui_bind_ask_pin", true, false);
    // Asking stays allowed after a PIN was sent; the countdown, not this flag, hides the button in
    // the meantime.
    const auto sent = look("sent", "ui_pin_sent", true, false);
    const auto ready = look("ready", "ui_bind_ready", true, true);

    const auto isEmpty = [&](bool wanted) {
        return AddTrigger(window, &EmailNullTrigger::_input, window._email, wanted);
    };
    const auto isValid = [&](bool wanted) {
        return AddTrigger(window, &EmailValidTrigger::_input, window._email, wanted);
    };
    const auto hasPin = [&](bool wanted) { return AddTrigger(window, &PinValidTrigger::_bind, window._pin, wanted); };
    const auto wasSent = AddTrigger(window, &PinSendedTrigger::_email, window._email, true);
    const auto wasNotSent = AddTrigger(window, &PinSendedTrigger::_email, window._email, false);
    // The window calls Send on this trigger alone. Its inverted twin is therefore joined to it
    // through Share, so that the rows for a sent and an unsent PIN can tell the two cases apart.
    window._pinTrigger = wasSent.As<PinSendedTrigger>();
    wasNotSent.As<PinSendedTrigger>()->Share(*window._pinTrigger);

    const auto when = [](std::vector<Ref<TranzitionTrigger>> all, const Ref<WindowState>& state) {
        return Tranzition{._any = true, ._triggers = {{{std::move(all)}}}, ._state = state};
    };
    auto& machine = window.Node().Add<WindowStateMachine>();
    machine._initialState = empty;
    machine._tranzitions = {
        when({isEmpty(true)}, empty),
        when({isEmpty(false), isValid(false)}, invalid),
        when({isValid(true), wasNotSent}, address),
        when({wasSent, hasPin(false)}, sent),
        when({wasSent, hasPin(true)}, ready),
    };
}

void BuildBindWindow(BindWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_link_email");
    window._exit = dialog.close;
    kit::Paragraph(dialog.body, "ui_bind_text");

    window._email = window.Node().Add<BindWindowEmailInput>();
    window._email->_input = kit::Field(dialog.body, "ui_email_placeholder");
    auto& hint = kit::Section(dialog.body, "ui_bind_enter_email");

    auto& pin = window.Node().Add<BindWindowPinInput>();
    window._pin = pin;
    window._getPin = kit::Button(dialog.body, Tone::Inform, "✉️", "ui_get_pin");
    // The button and the countdown take turns: the PIN input's update shows this node when no time
    // remains and the waiting roots while some does.
    pin._readyRoot = window._getPin->Node();
    auto& countdown = kit::Well(dialog.body).Row(kit::kGap).Justify(kit::Align::Center).Height(132).Hidden();
    kit::Label(countdown, "ui_bind_resend_in");
    pin._timer = kit::Heading(countdown);
    pin._waitingRoots = {countdown.Node()};

    auto& pinHolder = kit::Stack(dialog.body);
    pin._input = kit::Field(pinHolder, "ui_pin_placeholder");
    // Lies over the field in the same stack and catches touches, so no PIN can be typed until
    // ShowTimer has been called.
    pin._inputDimmer = kit::Veil(pinHolder).CatchTouches().Node();
    window._bind = kit::Button(dialog.body, Tone::Confirm, "ui_bind");
    // Comes last, because the triggers copy the references to the inputs, which must be set by
    // then.
    BuildLooks(window, hint);
}

void BuildBindSuccessWindow(BindSuccessWindow& window) {
    const auto dialog = dress::Notice(window, "🎉", "ui_bind_done_title", Tone::Confirm);
    kit::Paragraph(dialog.body, "ui_bind_done_text");
    // The backdrop counts as a button too, so a tap beside the notice closes it like the OK
    // button.
    window._hide = {kit::Button(dialog.body, Tone::Confirm, "ui_ok"), dialog.backdrop};
}

// Objects at namespace scope, so the builders are handed over at program start, before any window
// is opened.
const WindowTemplate<BindWindow> kBind(BuildBindWindow);
const WindowTemplate<BindSuccessWindow> kBindSuccess(BuildBindSuccessWindow);

} // namespace
