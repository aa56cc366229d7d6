#pragma once

#include "minigame/ui/cards/card_ui_unit.h"
#include "minigame/ui/cards/upgrade_cost.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class Mine;

/// Automates a bastion once its order's card has the level for it, and until then offers the card's upgrade.
class SideCastleAutomateWindow final : public FeatureWindow<SideCastleAutomateWindow> {
public:
    Ref<CardUIUnit> _cardInfo;
    RarityRibbon _rarity;
    Ref<ui::Text> _requriedLevel, _orderName;
    /// The ticks of the two conditions.
    Ref<SceneObject> _containsCard, _requriedLevelCheck;
    Ref<UpgradePanel> _upgradePanel;
    Ref<SceneObject> _autonateRoot;
    Ref<ui::Button> _automate;

    void Init(Mine& mine);

    /// An upgrade is both needed and affordable.
    bool CanUpgrade() const { return _canUpgrade; }
    bool CanAutomate() const { return _canAutomate; }
    ui::Button& Automate() const { return *_automate; }
    ui::Button& Upgrade() const { return *_upgradePanel->_upgrade; }

private:
    void OnEnable() override;
    void Refresh();

    Ref<Mine> _mine;
    bool _canUpgrade = false;
    bool _canAutomate = false;
};

} // namespace Emberfold
