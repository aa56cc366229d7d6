#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "server/records/building.h"
#include "state/account/login_manager.h"
#include "state/building/extended_pocket.h"
#include "state/catalogs/buildings.h"
#include "windows/producers/resource_history.h"

class RegionManager;
class WindowsManager;

/// Leads to the producers of a resource, closing the windows that stand in the way. It hides for currencies.
class ProduceButton : public Component {
public:
    Ref<SceneObject> _activeRoot;
    Ref<ui::Button> _produce;

    void Init(int resourceId, ResourceHistory steps = {}) { Init(std::vector{resourceId}, std::move(steps)); }
    /// Chooses the first of them that the player can make, or else the very first.
    void Init(const std::vector<int>& resourceIds, ResourceHistory steps = {});

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<RegionManager> region,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<Buildings> catalog,
                   std::shared_ptr<ExtendedPocket> pocket);
    INJECT(Construct);
    std::optional<int> FindCraftBuilding(const std::vector<int>& resourceIds) const;
    bool CanCraft(int resourceId) const;
    bool CanCraft(const Building& building, int resourceId) const;
    void Produce();

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<Buildings> _catalog;
    std::shared_ptr<ExtendedPocket> _pocket;
    int _possibleItem = 0;
    ResourceHistory _steps;
};
