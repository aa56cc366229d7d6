/*
 * Drives the tutorials while polling is on. OnEnable gathers the list but does not start the
 * polling, which is left to Enable. The current tutorial changes only in Set, which ends the old
 * one before it begins the new.
 */
#include "minigame/ui/tutorials/tutorial_machine.h"

namespace Emberfold {

void TutorialMachine::Enable() {
    _polling = true;
    _checkTutorialIndex = 0;
}

void TutorialMachine::Disable() {
    if (_currentTutorial && _currentTutorial->IsRunning()) Set(nullptr);
    _polling = false;
}

void TutorialMachine::OnEnable() {
    _tutorials = Node().GetAllInChildren<Tutorial>();
    _checkTutorialIndex = 0;
}

void TutorialMachine::OnUpdate() {
    if (!_polling || _tutorials.empty() || (_currentTutorial && _currentTutorial->IsRunning())) return;
    // The index wraps around: with 14 tutorials, 13 is followed by 0. The check for an empty list
    // above also keeps this from dividing by zero.
    const auto& next = _tutorials[std::exchange(_checkTutorialIndex, (_checkTutorialIndex + 1) % _tutorials.size())];
    if (next->CanEnter()) Set(next);
}

void TutorialMachine::Set(Ref<Tutorial> tutorial) {
    // A tutorial that has finished is exited here too. Exit removes all overlays, so it must come
    // before Enter.
    if (const auto previous = std::exchange(_currentTutorial, tutorial)) previous->Exit();
    if (tutorial) tutorial->Enter();
}

} // namespace Emberfold
