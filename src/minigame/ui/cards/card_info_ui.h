#pragma once

#include "minigame/ui/cards/card_ui_unit.h"
#include "minigame/ui/cards/upgrade_cost.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// One card's details, from which it is upgraded.
class CardInfoUI final : public FeatureWindow<CardInfoUI> {
public:
    Ref<ui::Text> _name, _level, _description;
    Ref<CardUIUnit> _cardUIUnit;
    RarityRibbon _rarity;
    /// For an order that has no bastion in this castle.
    Ref<SceneObject> _warningRoot;
    Ref<ui::Text> _warningText;
    Ref<UpgradePanel> _upgradePanel;

    void Init(CardPtr card, CardData data);
    ui::Button& Upgrade() const { return *_upgradePanel->_upgrade; }

private:
    void OnEnable() override;
    void Refresh();

    CardPtr _card;
};

} // namespace Emberfold
