#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/cards/card.h"

namespace Emberfold {

/// What a card's next level takes, beside what the player has now.
struct UpgradeCost {
    static UpgradeCost Of(const Card& card, const CardData& owned);

    int subcardsOwned = 0;
    int subcardsNeeded = 0;
    int scalesNeeded = 0;
    int subcardsDeficit = 0;
    BigInteger scalesDeficit;

    bool Affordable() const { return subcardsDeficit == 0 && scalesDeficit == 0; }
    /// "3/10".
    std::string SubcardsText() const { return Format("{0}/{1}", subcardsOwned, subcardsNeeded); }
};

/// A card's effect now and at its next level, the price of that level, and the button that leads to the upgrade or
/// else to buying what is missing.
class UpgradePanel final : public Component {
public:
    Ref<ui::Text> _currentBonus, _nextBonus;
    Ref<ui::Text> _subcardsCount, _upgradePrice;
    Color _avalableColor, _notEnoughColor;
    Ref<ui::Button> _upgrade;

    void Init(CardPtr card, CardData data);
};

/// The name of a rarity on its colour.
struct RarityRibbon {
    Ref<ui::Text> _rarity;
    Ref<ui::Image> _ribbon;
    /// By rarity.
    std::vector<Color> _ribbons;

    void Show(CardRarity rarity) const;
};

} // namespace Emberfold
