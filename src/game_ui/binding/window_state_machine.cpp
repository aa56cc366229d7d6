/*
 * Moves between states by exiting the current one before entering the next; a transition whose
 * triggers stay true does not fire again while its target is current.
 */
#include "game_ui/binding/window_state_machine.h"

namespace Core::UI::Windows::Login {

void WindowStateMachine::ChangeState(const Ref<WindowState>& state) {
    if (_current) _current->Exit();
    _current = state;
    _current->Enter();
}

void WindowStateMachine::OnUpdate() {
    for (const Tranzition& tranzition : _tranzitions) {
        if (tranzition.IsTriggered() && tranzition.CanTranzit(_current) && tranzition.State() != _current) {
            ChangeState(tranzition.State());
        }
    }
}

void WindowStateMachine::OnDestroy() {
    if (_current) _current->Exit();
}

} // namespace Core::UI::Windows::Login
