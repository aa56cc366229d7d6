/*
 * Turns a tap into a craft request in two stages. A button keeps its amount and energy cost
 * current on every update and, when tapped, checks energy and then resources, leading to a window
 * for whatever is short. Inside a row, the button's callback starts the shared animation, and the
 * row's own callback asks for the craft when that ends.
 */
#include "windows/craft/craft_buttons.h"

#include "server/records/resource.h"
#include "windows/energy/restore_energy_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/toasts/message_tosts.h"
#include "windows/toasts/tosts_window.h"

void CraftButton::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<EnoughChecker> checker) {
    _windows = std::move(windows);
    _checker = std::move(checker);
}

void CraftButton::Init(Need craftNeed, OnClicked onClicked, ResourceHistory history) {
    _craftNeed = std::move(craftNeed);
    _onClicked = std::move(onClicked);
    _history = std::move(history);
    _button->SetListener(this, &CraftButton::TryCraft);
    _craft.CallMomentum();
    OnUpdate();
}

void CraftButton::SetUsable(bool usable) {
    _interactable = usable;
    _energyRoot->SetActive(usable);
}

void CraftButton::OnUpdate() {
    if (!_craftNeed) return;

    const int possible = _craftNeed->GetMaxCraftCount();
    const bool enoughResources = possible >= _minAmount;
    // With limits of 5 and 10, a possible 7 offers 7 and a possible 25 offers 10. A possible 4 is
    // too few, so the button shows the full 10 as the goal.
    _currentResourceAmount = enoughResources ? std::min(possible, _maxAmount) : _maxAmount;
    if (_amount) _amount->SetArgs(_currentResourceAmount);

    const int neededEnergy = _craftNeed->GetNeededEnergy(_currentResourceAmount);
    _enoughEnergy = _craftNeed->GetCurrentEnergy() >= neededEnergy;
    _energy->SetText(ToText(neededEnergy));

    const bool offered = enoughResources || _ignoreResourceNeed;
    // The lock has its own flag because this line runs on every update and would otherwise undo
    // it.
    _button->SetInteractable(offered && _interactable);
    if (_root) _root->SetActive(offered && _enoughEnergy);
}

void CraftButton::TryCraft() {
    // Energy comes first, so a player short of both is sent to restore energy and the resources
    // are not checked.
    if (!_enoughEnergy) {
        _windows->GetOrSpawn<TostsWindow>()->Add<NotEnoughEnergyTost>({});
        _windows->GetOrSpawn<RestoreEnergyWindow>()->Init(_craftNeed->BuildingId());
        return _noEnergy.Play();
    }

    const auto count = static_cast<float>(_currentResourceAmount);
    ResourcePairs deficit;
    if (_checker->CheckCraft(_craftNeed->ResourceId(), count, deficit)) return _onClicked(count);

    _history.Push(_craftNeed->ResourceId());
    // The count is captured at the tap, since the offered amount goes on changing while the window
    // is open.
    _windows->Spawn<NotEnoughWindow>()->Init(deficit, _history, engine::Weakly(this, [this, count](bool bought) {
                                                 if (bought) _onClicked(count);
                                             }));
}

void CraftButtons::Init(const CraftButton::Need& craftNeed, CraftButton::OnClicked onClicked,
                        const ResourceHistory& history) {
    // A running animation reads _onClicked only at its end, so it must stop before the callback is
    // replaced, or the old tap would craft through the new one.
    Stop();
    _onClicked = std::move(onClicked);
    for (const auto& button : _buttons)
        button->Init(craftNeed, [this, button](float count) { OnUnitClicked(button, count); }, history);
}

void CraftButtons::Stop() {
    _process.Stop();
    EnableAll();
}

void CraftButtons::EnableAll() const {
    for (const auto& button : _buttons) button->Enable();
}

void CraftButtons::OnUnitClicked(const Ref<CraftButton>& button, float count) {
    // Further taps are dropped, not queued, while one is being played.
    if (!_process.Running() && IsActiveAndEnabled()) _process.Start(Process(button, count), *this);
}

Routine CraftButtons::Process(Ref<CraftButton> button, float count) {
    for (const auto& each : _buttons) each->Disable();
    co_await button->StartAnimation();
    // The row is unlocked before the callback, so it is usable again whatever the callback does.
    EnableAll();
    if (_onClicked) _onClicked(count);
}
