#pragma once

#include "minigame/model/board/content_type.h"
#include "minigame/ui/tutorials/tutorial.h"

namespace Emberfold {

/// Walks a new player through the first castle. Until the first merge it holds the bastions still and lets eggs be
/// bought only when it asks for one, which it pays for.
class FirstTutorial final : public Tutorial {
public:
    int GetLastStep() const override { return 11; }
    void Exit() override;

private:
    bool IsDue() const override { return true; }
    Routine Process() override;
    /// Runs the lesson and records the step, unless that was done before.
    Routine Step(int step, Routine lesson);
};

} // namespace Emberfold
