#pragma once

#include "region_view/effects/building_build.h"

void BuildBuildEffect(BuildingBuild& effect);

/// A child object that throws soft round puffs, for smoke and dust. The caller tunes the rest.
engine::ParticleSystem& AddPuffs(SceneObject& parent, Vec3 position, std::vector<Color> colors);
