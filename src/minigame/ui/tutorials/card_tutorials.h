#pragma once

#include "minigame/model/cards/card_data.h"
#include "minigame/ui/tutorials/bastion_tutorials.h"

// Both lead from the HUD through the collection and a card's details to its upgrade, a step for each window.
namespace Emberfold {

class UpCardTutorial final : public CastleTutorial {
public:
    int GetLastStep() const override { return 3; }

private:
    bool IsDue() const override;
    Routine Process() override;
};

class UpPrincessCardTutorial final : public Tutorial {
public:
    CardSignature _princessCard{CardType::PrincessDamage, CardRarity::Common};

    int GetLastStep() const override { return 3; }

private:
    bool CanUp() const;
    bool IsDue() const override;
    Routine Process() override;
};

} // namespace Emberfold
