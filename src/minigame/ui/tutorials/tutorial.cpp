/*
 * Stores the step of each tutorial in one saved map and decides when a tutorial may run. CanEnter
 * looks at the saved steps before it asks about the state of the game. The overlays are removed
 * both when a script ends and when it is stopped.
 */
#include "minigame/ui/tutorials/tutorial.h"

#include "minigame/model/save/override_prefs.h"
#include "minigame/ui/services/analytics_sender.h"
#include "minigame/ui/tutorials/guide.h"

namespace Emberfold {
namespace {

OverridePrefs<std::map<int, int>> Steps() {
    return OverridePrefs<std::map<int, int>>("Tutorials_TutorialSave_steps");
}

} // namespace

int TutorialData::GetStep(int tutorialIndex) {
    // An index with no entry reads as 0, the value that operator[] creates for it.
    return Steps().Value()[tutorialIndex];
}

void TutorialData::SetStep(int tutorialIndex, int step) {
    auto steps = Steps().Value();
    // Setting the same step again neither saves nor reports it. A first 0 does both, as the index
    // has no entry yet.
    if (steps.contains(tutorialIndex) && steps[tutorialIndex] == step) return;
    steps[tutorialIndex] = step;
    Console::Info(Format("Saving Tutorial {0} step {1}", tutorialIndex, step));
    Steps().SetValue(std::move(steps));
    Analytics::AnalyticsSender::Send("dragons_tutorial_step",
                                     {{"Index", ToText(tutorialIndex)}, {"Step", ToText(step)}});
}

void TutorialData::Clear() {
    Steps().SetValue({});
}

bool Tutorial::CanEnter() const {
    return !Completed() && (!_previousTutorial || _previousTutorial->Completed()) && IsDue();
}

void Tutorial::Exit() {
    // A stopped script never reaches the StopAll at the end of Run, so Exit makes that call
    // itself.
    _process.Stop();
    guide::StopAll();
}

Routine Tutorial::Run() {
    co_await Process();
    guide::StopAll();
}

} // namespace Emberfold
