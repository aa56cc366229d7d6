/*
 * Declares the marker of a production building and the energy display inside it. Construct has to
 * come before the first Expand, which uses the windows.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "foundation/pools/fabric.h"
#include "region_view/markers/marker.h"
#include "region_view/markers/marker_button.h"
#include "windows/displays/building_energy_view.h"

class BuildingView;
class WindowsManager;

// Shows energy as a bar and as a rounded percentage.
class BuildingMarkerEnergy : public BuildingEnergyView {
public:
    Ref<ui::Slider> _energyFill;
    Ref<ui::Text> _energyPercent;

private:
    void OnEnergyChanged(int currentEnergy, int maxEnergy) override;
};

/// The level and energy of one of the player's production buildings. It gives way to the building's window.
class BuildingMarker : public UI::Markers::Marker {
public:
    using Fabric = ::Fabric<BuildingMarker>;

    Ref<BuildingMarkerEnergy> _energy;
    Ref<ui::Text> _level;
    Ref<SceneObject> _root;
    Ref<MarkerButton> _expand;

    void Construct(std::shared_ptr<WindowsManager> windows) { _windows = std::move(windows); }
    BuildingMarker& Init(UnitPtr<Building> building, const IEvent<Ref<BuildingView>>& tapped);

private:
    INJECT(Construct);

    void OnDestroy() override { _subs.TryDispose(); }
    void OnUpdated(const Building& building) { _level->SetText(ToText(building.level)); }
    void Expand();
    void Reduce();

    std::shared_ptr<WindowsManager> _windows;
    UnitPtr<Building> _building;
    // Taps on the building's view and updates of its state; released on a new Init and on
    // destruction.
    Subscriptions _subs;
    // Set while the root is hidden, so a second tap, on button or building, opens no second
    // window.
    bool _expanded = false;
};
