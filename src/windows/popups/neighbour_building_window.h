#pragma once

#include "state/region/region_manager.h"
#include "windows/framework/window.h"
#include "windows/popups/pop_up_motion.h"
#include "windows/produced/resource_units.h"

/// Whose building this is, and what it makes.
class NeighbourBuildingWindow : public Window {
public:
    Ref<ui::Button> _close;
    Ref<ui::Text> _level, _name;
    Ref<SceneObject> _craftRoot;
    Ref<ResourceUnits> _craft;
    Ref<ui::Image> _avatar;
    Ref<PopUpMotion> _motion;

    void Init(const UnitPtr<Building>& building);
    void Hide();
    const UnitPtr<Building>& ShownBuilding() const { return _building; }

private:
    void Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Buildings> buildings);
    INJECT(Construct);

    void OnCreate() override { _close->SetListener(this, &NeighbourBuildingWindow::Hide); }
    void OnDestroy() override { _sub.Dispose(); }
    void UpdateBuilding(const Building& building);
    void UpdateUser(const User& user);

    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<Buildings> _buildings;
    UnitPtr<Building> _building;
    Subscription _sub;
};
