#pragma once

#include "engine/prelude.h"

class AbstractTerritoryUnit;
class RegionPresenter;

void BuildRegionPresenter(RegionPresenter& presenter);

/// The street around a cell's plot, and over it the tint of the owner's territory.
void AddCellGround(SceneObject& ground, AbstractTerritoryUnit& territory);
