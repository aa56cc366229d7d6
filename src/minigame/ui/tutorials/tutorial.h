#pragma once

#include "foundation/timing/unit_routine.h"

namespace Emberfold {

/// How far each tutorial has got, kept in the synced save.
namespace TutorialData {

/// 0 for one that has not begun.
int GetStep(int tutorialIndex);
void SetStep(int tutorialIndex, int step);
void Clear();

} // namespace TutorialData

/// A script that teaches one thing. When it is entered again after an interruption, it starts from its beginning.
class Tutorial : public Component {
public:
    /// Its key in the saved progress.
    int _index = 0;
    /// If there is one, it must be completed first.
    Ref<Tutorial> _previousTutorial;

    bool CanEnter() const;
    bool IsRunning() const { return _process.Running(); }
    void Enter() { _process.Start(Run(), *this); }
    /// Stops the script and removes its overlays.
    virtual void Exit();
    virtual int GetLastStep() const = 0;

    int GetStep() const { return TutorialData::GetStep(_index); }
    void SetStep(int step) const { TutorialData::SetStep(_index, step); }
    bool Completed() const { return GetStep() >= GetLastStep(); }
    void ResetSave() const { SetStep(0); }

private:
    /// Whether the game is where this lesson makes sense.
    virtual bool IsDue() const = 0;
    /// May end at any point: the overlays go with it.
    virtual Routine Process() = 0;
    Routine Run();

    UnitRoutine _process;
};

} // namespace Emberfold
