#pragma once

#include "minigame/ui/tutorials/tutorial.h"

// Each introduces a feature of the later castles when the player first meets it.
namespace Emberfold {

class FreeLootboxTutorial final : public Tutorial {
public:
    /// From this castle on.
    int _levelHumanIndex = 4;

    int GetLastStep() const override { return 1; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class AutoEggSpawnerTutorial final : public Tutorial {
public:
    int _minLevelHumanIndex = 6;

    int GetLastStep() const override { return 1; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class RandomEggTutorial final : public Tutorial {
public:
    int GetLastStep() const override { return 2; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class UseTimeskipTutorial final : public Tutorial {
public:
    int GetLastStep() const override { return 1; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class MergeTimeskipTutorial final : public Tutorial {
public:
    /// From this castle on it gives away a pair rather than wait for one.
    int _minCastleHumanIndex = 6;

    int GetLastStep() const override { return 1; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class ShuffleTutorial final : public Tutorial {
public:
    int GetLastStep() const override { return 5; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class SpellCastTutorial final : public Tutorial {
public:
    int GetLastStep() const override { return 1; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

} // namespace Emberfold
