/*
 * Keeps the map from regions to their rows and the wrapper that the window's catalogue calls go
 * through. Refreshing the list and settling in a region both run inside WhileBusy, so the busy
 * marker covers either of them. Init reads the catalogue at once, so it has to come after
 * injection.
 */
#pragma once

#include <functional>
#include <unordered_map>

#include "state/region/region_catalog_manager.h"
#include "windows/framework/window.h"

class RegionCatalogWindowUnit : public Component {
public:
    // The _chunks label is filled with the region's population.
    Ref<ui::Text> _name, _id, _chunks;
    Ref<ui::Button> _enter;

    void Init(RegionInfo region, std::function<void(RegionInfo)> onClicked);
};

/// For developers: the server's regions, and settling in one of them by hand.
class RegionCatalogWindow : public Window {
public:
    Ref<ui::Button> _update, _exit;
    Ref<SceneObject> _updatingRoot;
    Template<RegionCatalogWindowUnit> _unit;

    // With no callback given, the window simply closes once a region has been settled.
    void Init(std::function<void(int)> onRegionSettled = {});

private:
    void Construct(std::shared_ptr<RegionCatalogManager> regionCatalog) { _regionCatalog = std::move(regionCatalog); }
    INJECT(Construct);

    void OnCreate() override;
    void OnDestroy() override { _subs.TryDispose(); }
    void AddRow(const UnitPtr<RegionInfo>& region);
    void RemoveRow(const UnitPtr<RegionInfo>& region);
    Task<> UpdateCatalog() { return WhileBusy(_regionCatalog->Update()); }
    void OnUnitEntered(const RegionInfo& region);
    void OnRegionSettled(int regionId);

    /// Shows the busy marker until the call has ended, however it ends.
    template <class T>
    Task<> WhileBusy(Task<T> call) {
        _updatingRoot->SetActive(true);
        co_await engine::WhenAny(call);
        // The window may have gone during the wait, for instance because settling closed it, so
        // the marker is touched only if the window still exists.
        if (Exists()) _updatingRoot->SetActive(false);
        // Read last, so that a failed call raises its error only after the marker has been hidden.
        call.Result();
    }

    std::shared_ptr<RegionCatalogManager> _regionCatalog;
    std::unordered_map<UnitPtr<RegionInfo>, Ref<RegionCatalogWindowUnit>> _spawnedUnits;
    std::function<void(int)> _onRegionSettled;
    Subscriptions _subs;
};
