#pragma once

#include "minigame/ui/tutorials/tutorial.h"

// The lessons of the second and third castles, on the princess and the bastions.
namespace Emberfold {

class MineUISpawner;

/// A tutorial that is offered in one castle only.
class CastleTutorial : public Tutorial {
public:
    int _levelHumanIndex = 2;

protected:
    bool InItsCastle() const;
};

class PrincessTutorial final : public CastleTutorial {
public:
    int GetLastStep() const override { return 1; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class OpenMineTutorial final : public CastleTutorial {
public:
    int GetLastStep() const override { return 3; }

private:
    /// The first bastion not yet taken.
    static Ref<MineUISpawner> GetDeactivatedMine();
    bool IsDue() const override;
    Routine Process() override;
};

class ClaimMineIncomeTutorial final : public CastleTutorial {
public:
    int GetLastStep() const override { return 1; }

private:
    /// The first bastion, taken and not automated, whose gold can be collected at its marker.
    static Ref<MineUISpawner> GetReadyMine();
    bool IsDue() const override;
    Routine Process() override;
};

class AutomateMainTutorial final : public CastleTutorial {
public:
    AutomateMainTutorial() { _levelHumanIndex = 3; }
    int GetLastStep() const override { return 1; }

private:
    /// The first bastion, taken and not automated, whose marker offers to automate it.
    static Ref<MineUISpawner> GetReadyMine();
    bool IsDue() const override;
    Routine Process() override;
};

} // namespace Emberfold
