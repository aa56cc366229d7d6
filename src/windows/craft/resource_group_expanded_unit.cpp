/*
 * Fills the panel for the chosen recipe and keeps its stock and yield current while it is open.
 * Init stores what later calls need, Expand binds a recipe, and Reduce lets go of it. Taps are
 * passed outward: folding and crafting go to the callbacks given to Init, and an ingredient leads
 * to the resource window.
 */
#include "windows/craft/resource_group_expanded_unit.h"

#include "foundation/utility/text_formatting.h"
#include "state/client_catalogs/resource_icons.h"
#include "windows/craft/craft_building_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/producers/resource_history.h"
#include "windows/producers/resource_window.h"

void ResourceGroupExpandedUnit::Construct(std::shared_ptr<WindowsManager> windows) {
    _windows = std::move(windows);
}

void ResourceGroupExpandedUnit::Init(std::function<void()> onTryReduce, OnCraft onTryCraft,
                                     std::shared_ptr<Resources> resources, LiveItems warehouse) {
    // The button does not fold the panel itself. It asks the owner, which also deselects the tile
    // and then calls Reduce.
    _hide->SetListener(this, std::move(onTryReduce));
    _onTryCraft = std::move(onTryCraft);
    _resources = std::move(resources);
    _warehouse = std::move(warehouse);
    Reduce();
}

// May be called while the panel is open, to swap one recipe for another. Init must have run, since
// the resources are dereferenced here.
void ResourceGroupExpandedUnit::Expand(const ReceiptPtr& receipt, const IUpdatable<WarehouseItem>& item,
                                       const CraftButton::Need& craftNeed) {
    _receipt = receipt;
    for (const auto& icon : _icons) icon->SetSprite(Global<ResourceIcons>()[receipt->ResourceId()]);
    _name->SetText(receipt->Name());
    _reqs.Init(receipt->Requirements(), *_resources, _warehouse, [this](int id) { ResourceClicked(id); });
    _crafts->Init(craftNeed, [this](float amount) { OnTryCraft(amount); });

    // Drops the previous recipe's subscriptions, or its stock would go on writing into the same
    // text.
    _subs.TryDispose();
    _subs.push_back(receipt->Updated().Subscribe(this, &ResourceGroupExpandedUnit::UpdateYield));
    _subs.push_back(Follow(item, this, [this](const WarehouseItem& held) {
        _currentAmount->SetText(TextFormatting::FormatXdotXX(held.amount));
    }));
    // The subscription above reports later updates, so the first yield is written by hand.
    UpdateYield();

    // Plays only on the way from closed to open; swapping recipes does not replay it.
    if (!std::exchange(_expanded, true)) _expand.Play();
}

void ResourceGroupExpandedUnit::Reduce() {
    _subs.TryDispose();
    _crafts->Stop();
    // A panel that is already closed plays nothing, which lets Init call this freely.
    if (std::exchange(_expanded, false)) _reduce.Play();
}

void ResourceGroupExpandedUnit::UpdateYield() {
    _amount->SetText(TextFormatting::FormatXdotXX(_receipt->Amount()));
}

void ResourceGroupExpandedUnit::OnTryCraft(float amount) {
    if (_onTryCraft) _onTryCraft(_receipt->ResourceId(), amount);
}

void ResourceGroupExpandedUnit::ResourceClicked(int resourceId) {
    ResourceHistory history;
    // The product goes into the history, so the resource window knows which recipe the player came
    // from.
    history.Push(_receipt->ResourceId());
    _windows->Destroy<CraftBuildingWindow>();
    _windows->GetOrSpawn<ResourceWindow>()->Init(resourceId, history);
}
