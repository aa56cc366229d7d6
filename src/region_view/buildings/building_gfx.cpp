/*
 * Rebuilds the model below the object on each Init, treating levels under 1 as 1.
 */
#include "region_view/buildings/building_gfx.h"

void LeveledBuildingGfx::OnIniting(const Building& building) {
    if (_current) _current->DestroyImmediate();
    _current = Node().AddChild("Level");
    _model(*_current, std::max(building.level, 1));
}
