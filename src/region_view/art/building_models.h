#pragma once

#include <span>

#include "engine/prelude.h"

namespace art {

/// Each adds the model of a level, with its plot and moving parts, below the object.
void Townhall(SceneObject& root, int level);
void Sawmill(SceneObject& root, int level);
void Quarry(SceneObject& root, int level);
void Workshop(SceneObject& root, int level);
void Farm(SceneObject& root, int level);
void Dairy(SceneObject& root, int level);
void Bakery(SceneObject& root, int level);
void Waterworks(SceneObject& root, int level);
void Greenhouse(SceneObject& root, int level);
void Laboratory(SceneObject& root, int level);
/// For a scheme without a model of its own.
void Cottage(SceneObject& root, int level);

/// Where trucks stand on either parking, facing its front.
std::span<const Vec3> ParkingBays();
void TruckStop(SceneObject& root);
void ContestDepot(SceneObject& root);

} // namespace art
