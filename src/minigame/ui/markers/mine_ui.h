#pragma once

#include "minigame/ui/audio/sound_type.h"
#include "minigame/ui/markers/marker.h"

namespace Emberfold {

class Mine;

/// A bastion's panel: its income, and the buttons that activate, level, automate and collect it.
class MineUI final : public UI::Marker {
public:
    Ref<SceneObject> _nonActiveRoot, _activeRoot;
    Ref<ui::Button> _activate;

    Ref<ui::Text> _income, _currentLevel;
    Ref<ui::Image> _incomeProgress, _levelProgress;

    Ref<ui::Button> _levelUp;
    Ref<ui::Image> _levelUpImage;
    Sprite _canLevelUp, _cannotLevelUp;
    Ref<ui::Text> _levelUpLevels, _levelUpCost;
    /// Pales the button while no level is affordable.
    Ref<SceneObject> _dimmer;
    SoundType _onUpgradeSound{};

    Ref<SceneObject> _nonAutomatedRoot, _automatedRoot;
    Ref<ui::Button> _automate;
    Ref<ui::Image> _automateGfx;
    Sprite _canAutomate, _cannotAutomate;

    Ref<SceneObject> _claimRoot, _progressRoot;
    Ref<ui::Button> _claim;
    int _flyingCount = 5;

    void Init(Mine& mine);

    ui::Button& Activate() const { return *_activate; }
    ui::Button& Automate() const { return *_automate; }
    ui::Button& Claim() const { return *_claim; }
    ui::Box& LevelUpButton() const { return *_levelUp; }
    bool CanLevelUp() const { return _levelUp->Interactable(); }
    /// The order's card has the level that it takes, or can be raised to it now.
    bool CanAutomate() const { return _automationAffordable; }
    const TapToken& TapLevelUpCondition() const { return _tapLevelUpCondition; }

private:
    void OnUpdate() override;
    void Refresh();
    void RefreshLevelUp();
    void RefreshAutomation();
    void OnLevelUpTapped();
    void OnClaimTapped();

    Ref<Mine> _mine;
    TapToken _tapLevelUpCondition;
    bool _automationAffordable = false;
};

/// `_uiTemplate` is for bastions on the right of the board.
class MineUISpawner final : public MarkerSpawner<MineUI, Mine> {
public:
    /// For a bastion that faces +x.
    Template<Emberfold::MineUI> _leftUiTemplate;

    const Ref<Emberfold::MineUI>& MineUI() const { return Instance(); }

private:
    const Template<Emberfold::MineUI>& ChooseTemplate() const override;
};

} // namespace Emberfold
