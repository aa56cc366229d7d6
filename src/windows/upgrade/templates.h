#pragma once

#include "kit/kit.h"
#include "windows/displays/templates.h"
#include "windows/upgrade/building_upgrade_price.h"

namespace upgrade {

BuildingUpgradePrice& Price(ui::Parent parent, displays::Look look);
/// The button with its price, or the note that there is no higher level.
BuildingInfoLevelUp& LevelUpButton(ui::Parent parent);

} // namespace upgrade
