/*
 * Drives the sign-in form's parts without the whole window: a state machine, the trigger that
 * remembers where a PIN was sent, and the wait before another PIN. States write their entries and
 * exits into one shared list, so the order of transitions can be compared as plain text. Triggers
 * are switches flipped by the test, and frames must run before their effect is read. Objects made
 * from a template get their fields in its callback, before the test runs any frame.
 */
#include "engine/ui/canvas.h"
#include "game_ui/binding/window_state_machine.h"
#include "kit/controls.h"
#include "support/engine_test.h"

namespace {

using namespace Core::UI::Windows::Login;

/// Writes down every entry and exit.
class NotedState final : public WindowState {
public:
    // Points at the fixture's list and is not owned; it must be set before the machine first
    // enters or leaves the state.
    std::vector<std::string>* notes = nullptr;

    void Enter() override { notes->push_back("enter " + Node().Name()); }
    void Exit() override { notes->push_back("exit " + Node().Name()); }
};

/// A condition that the test turns on and off.
class Switch final : public TranzitionTrigger {
public:
    bool on = false;

private:
    // Reports only the raw switch; the inversion set through _invert is applied outside this
    // method.
    bool Holds() const override { return on; }
};

class BindingForm : public EngineTest {
protected:
    Ref<WindowState> State(std::string name) {
        auto& state = SceneObject::Create(std::move(name)).Add<NotedState>();
        state.notes = &notes;
        return state;
    }

    Ref<Switch> NewSwitch(bool inverted = false) {
        auto& trigger = SceneObject::Create().Add<Switch>();
        trigger._invert = inverted;
        return trigger;
    }

    // Wraps one trigger as a single group of one, the smallest condition that a transition
    // accepts.
    static OrTriggers When(Ref<Switch> trigger) { return {{AndTriggers{{std::move(trigger)}}}}; }

    std::vector<std::string> notes;
};

TEST_F(BindingForm, TransitionsFireInTheirOrderButNeverIntoTheCurrentState) {
    const auto idle = State("idle"), typing = State("typing"), ready = State("ready");
    // `cleared` holds while its switch is off.
    const auto typed = NewSwitch(), valid = NewSwitch(), cleared = NewSwitch(true);
    // Each transition lists its source states, a flag, its condition and its target. The last has
    // no sources and sets the flag, which lets it fire from any state, as the step from ready back
    // to idle shows.
    const auto machine = Template<WindowStateMachine>([&](WindowStateMachine& form) {
                             form._initialState = idle;
                             form._tranzitions = {{{idle}, false, When(typed), typing},
                                                  {{typing}, false, When(valid), ready},
                                                  {{}, true, When(cleared), idle}};
                         }).Instantiate();
    Step(3);
    EXPECT_EQ(notes, (std::vector<std::string>{"enter idle"})) << "its target is current already";

    // Switching the inverted trigger on makes its condition false, so the way back to idle is shut
    // while the other two open.
    typed->on = valid->on = cleared->on = true;
    Step(3);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"enter idle", "exit idle", "enter typing", "exit typing", "enter ready"}))
        << "a later transition goes on from the state that an earlier one has just entered";

    notes.clear();
    // The first switch must go off too, or the machine would leave idle again within the three
    // frames. The second may stay on, since its transition starts only from typing.
    typed->on = cleared->on = false;
    Step(3);
    EXPECT_EQ(notes, (std::vector<std::string>{"exit ready", "enter idle"}));

    notes.clear();
    // Destroying the machine still exits the state it was in, so a state can rely on Exit to tidy
    // up.
    machine->Node().Destroy();
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"exit idle"}));
}

TEST_F(BindingForm, APinSentToOneAddressHoldsOnlyForThatAddress) {
    const auto email = Template<BindWindowEmailInput>([](BindWindowEmailInput& input) {
                           input._input = kit::Field(input.Node().Add<ui::Canvas>(), "ui_email_placeholder");
                       }).Instantiate();
    auto& sent = email->Node().Add<PinSendedTrigger>();
    sent._email = email;

    email->_input->SetText("mayor@town.example");
    EXPECT_FALSE(sent.IsTriggered()) << "before any PIN";
    sent.Send("mayor@town.example");
    EXPECT_TRUE(sent.IsTriggered());
    // One letter differs, which is enough to drop the condition. Typing the old address again
    // restores it without another Send, so the trigger compares with a remembered address.
    email->_input->SetText("mayor@town.exampla");
    EXPECT_FALSE(sent.IsTriggered());
    email->_input->SetText("mayor@town.example");
    EXPECT_TRUE(sent.IsTriggered());
}

TEST_F(BindingForm, APinMayBeAskedForAgainHalfAMinuteAfterTheLast) {
    const auto pin = Template<BindWindowPinInput>([](BindWindowPinInput& input) {
                         auto& canvas = input.Node().Add<ui::Canvas>();
                         input._input = kit::Field(canvas, "ui_pin_placeholder");
                         input._inputDimmer = SceneObject::Create("Dimmer");
                         input._readyRoot = SceneObject::Create("Ready");
                         input._waitingRoots = {SceneObject::Create("Waiting")};
                         input._timer = canvas.Child<ui::Text>();
                     }).Instantiate();
    // Reads the dimmer, the ready root and the waiting root, in that order, afresh at each call.
    const auto shows = [&] {
        return std::tuple(pin->_inputDimmer->IsActiveSelf(), pin->_readyRoot->IsActiveSelf(),
                          pin->_waitingRoots[0]->IsActiveSelf());
    };

    Step();
    EXPECT_EQ(shows(), std::tuple(true, true, false));
    pin->ShowTimer();
    Step();
    EXPECT_EQ(shows(), std::tuple(false, false, true));
    // One frame of the thirty seconds has gone and fractions are cut off, hence 29. Twenty seconds
    // later it reads 9, and ten more take it past the end.
    EXPECT_EQ(pin->_timer->GetText(), "00:29");
    Run(20);
    EXPECT_EQ(pin->_timer->GetText(), "00:09");
    Run(10);
    // The ready root returns when time is up, but the dimmer stays off, unlike before the first
    // PIN.
    EXPECT_EQ(shows(), std::tuple(false, true, false));

    pin->ShowTimer();
    Step();
    EXPECT_EQ(shows(), std::tuple(false, false, true)) << "a second PIN starts the wait again";

    // Eight digits are too few and nine are enough.
    pin->_input->SetText("12345678");
    EXPECT_FALSE(pin->Valid());
    pin->_input->SetText("123456789");
    EXPECT_TRUE(pin->Valid());
}

} // namespace
