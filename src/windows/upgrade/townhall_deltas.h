/*
 * Declares two components that a window's template creates and binds to widgets; each Init then
 * recomputes the content and decides whether _root is visible.
 */
#pragma once

#include "state/building/extended_pocket.h"
#include "state/catalogs/workers.h"
#include "windows/build_menu/building_display.h"

// What the townhall's next level brings. Both take the level before the upgrade, and hide for any other scheme.

class TownhallAvailableBuildingsDelta : public Component {
public:
    Ref<SceneObject> _root, _displaysRoot;
    Template<BuildingDisplay> _template;
    Ref<ui::Text> _count;

    void Init(int schemeId, int level);

private:
    void Construct(std::shared_ptr<ExtendedPocket> pocket, std::shared_ptr<BuildingDisplay::Fabric> fabric);
    INJECT(Construct);

    std::shared_ptr<ExtendedPocket> _pocket;
    std::shared_ptr<BuildingDisplay::Fabric> _fabric;
    // Cards made by the last Init, held so that the next one can destroy them; their number also
    // decides whether the section shows.
    std::vector<Ref<BuildingDisplay>> _spawnedUnits;
};

// Keeps nothing between calls: the limits are read from the current catalog at each Init.
class TownhallWorkersDelta : public Component {
public:
    Ref<SceneObject> _root;
    Ref<ui::Text> _amount;

    void Init(int schemeId, int level);

private:
    void Construct(std::shared_ptr<Core::Managers::Workers> workers) { _workers = std::move(workers); }
    INJECT(Construct);

    std::shared_ptr<Core::Managers::Workers> _workers;
};
