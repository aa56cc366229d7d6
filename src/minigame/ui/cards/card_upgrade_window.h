#pragma once

#include "foundation/objects/animation_container.h"
#include "minigame/ui/cards/card_ui_unit.h"
#include "minigame/ui/cards/upgrade_cost.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// Stages a card's upgrade, and carries it out. Whoever opens it has checked the price.
class CardUpgradeWindow final : public FeatureWindow<CardUpgradeWindow> {
public:
    /// The first tap hurries the upgrade, and the next one closes the window.
    Ref<ui::Button> _exit;
    RarityRibbon _rarity;
    Ref<CardUIUnit> _cardUI;
    Ref<ui::Text> _nameAndSubname, _level, _chars;
    AnimationContainer _animation;
    /// Seconds into the animation.
    float _updateDelay = 1;

    void Init(CardPtr card, CardData data);

private:
    void Show();
    void UpCard();
    void Skip();

    CardPtr _card;
    CardData _data;
    bool _upped = false;
};

} // namespace Emberfold
