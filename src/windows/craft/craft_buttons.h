#pragma once

#include "engine/ui/widgets.h"
#include "foundation/objects/animation_container.h"
#include "foundation/prelude.h"
#include "foundation/timing/unit_routine.h"
#include "foundation/widgets/localized_text_args.h"
#include "state/prices/enough_checker.h"
#include "windows/producers/resource_history.h"
#include "windows/recipes/craft_need.h"

class WindowsManager;

/// Crafts as many as are possible between its two limits, or leads to what is missing.
class CraftButton : public Component {
public:
    using Need = std::shared_ptr<const IReadOnlyCraftNeed>;
    using OnClicked = std::function<void(float count)>;

    int _minAmount = 0;
    int _maxAmount = 0;
    /// Stays tappable when the craft is not possible.
    bool _ignoreResourceNeed = false;
    Ref<ui::Button> _button;
    Ref<ui::Text> _energy;
    Ref<SceneObject> _energyRoot;
    /// Shown while the craft is possible; optional.
    Ref<SceneObject> _root;
    /// Optional.
    Ref<LocalizedTextArgs> _amount;
    AnimationContainer _noEnergy, _craft;

    void Init(Need craftNeed, OnClicked onClicked, ResourceHistory history);
    void Enable() { SetUsable(true); }
    void Disable() { SetUsable(false); }
    engine::Wait StartAnimation() const { return _craft.Call(); }

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<EnoughChecker> checker);
    INJECT(Construct);
    void OnUpdate() override;
    void SetUsable(bool usable);
    void TryCraft();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<EnoughChecker> _checker;
    Need _craftNeed;
    OnClicked _onClicked;
    ResourceHistory _history;
    int _currentResourceAmount = 0;
    bool _enoughEnergy = false;
    bool _interactable = true;
};

/// A row of craft buttons. A tap locks all of them for its animation, at whose end the craft is asked for.
class CraftButtons : public Component {
public:
    std::vector<Ref<CraftButton>> _buttons;

    void Init(const CraftButton::Need& craftNeed, CraftButton::OnClicked onClicked,
              const ResourceHistory& history = {});
    /// A craft whose animation is running is dropped.
    void Stop();

private:
    /// Hiding the row ends its routine, which must not leave it locked.
    void OnDisable() override { Stop(); }
    void OnUnitClicked(const Ref<CraftButton>& button, float count);
    Routine Process(Ref<CraftButton> button, float count);
    void EnableAll() const;

    CraftButton::OnClicked _onClicked;
    UnitRoutine _process;
};
