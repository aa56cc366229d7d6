/*
 * Declares one page that creates buildings and one that inspects the building in the open window.
 * The second finds its building through the windows manager and changes it through the region
 * manager, and keeps no building of its own between passes.
 */
#pragma once

#include "devtools/debug_menu/debug_menu_page.h"
#include "server/records/building.h"

class PocketManager;
class RegionManager;
class WindowsManager;

namespace DebugMenu {

class BuildingDebugMenuPage final : public DebugMenuPage {
public:
    explicit BuildingDebugMenuPage(std::shared_ptr<PocketManager> pocket) : _pocket(std::move(pocket)) {}

    std::string Name() const override { return "Buildings"; }
    void Draw() override;

private:
    std::shared_ptr<PocketManager> _pocket;
};

/// The building whose window is open.
class BuildingInfoMenuPage final : public DebugMenuPage {
public:
    BuildingInfoMenuPage(std::shared_ptr<WindowsManager> windows, std::shared_ptr<RegionManager> region)
        : _windows(std::move(windows)), _region(std::move(region)) {}

    std::string Name() const override { return "Building info"; }
    void Draw() override;

private:
    UnitPtr<Building> CurrentBuilding() const;
    /// Stops quietly at the first refusal.
    Task<> LevelUp(int buildingId, int count);

    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<RegionManager> _region;
    // Set while LevelUp runs, so that Draw offers no further change.
    bool _processing = false;
};

} // namespace DebugMenu
