/*
 * Declares the build menu, which takes its price check, region and windows from
 * AbstractBuildWindow. Init needs the injected services, as it computes the list at once.
 */
#pragma once

#include "region_view/points/build_point.h"
#include "state/building/extended_pocket.h"
#include "windows/build/abstract_build_window.h"
#include "windows/build_menu/buildings_list.h"
#include "windows/displays/shop_banner.h"

/// The menu of what can be built on a tapped plot.
class BuildWindow : public AbstractBuildWindow {
public:
    std::vector<Ref<ui::Button>> _exits;
    Ref<ShopBanner> _banner;
    Ref<BuildingsList> _buildings;

    void Init(Ref<BuildPoint> buildPoint);

private:
    // Takes only what this class adds; the base receives its own services through its own
    // Construct.
    void Construct(std::shared_ptr<TownhallPointer> townhall, std::shared_ptr<ExtendedPocket> extendedPocket);
    INJECT(Construct);

    void OnCreate() override { CloseOn(_exits); }
    void InitUnits();
    void OnBuildingClicked(const Building& building, BuildingAction action);
    void TryBuild(const Building& building);
    void LookAt(const Building& building);
    void LookAtTownhall();
    void OpenShop();

    std::shared_ptr<TownhallPointer> _townhall;
    std::shared_ptr<ExtendedPocket> _extendedPocket;
    // When this is empty, TryBuild lets placement search for the closest ready plot.
    Ref<BuildPoint> _buildPoint;
};
