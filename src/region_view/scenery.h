#pragma once

#include "engine/prelude.h"

class FogOfWar;
class OuntlinePainterList;
class TerrainSpawner;
class Territories;
namespace engine {
class Camera;
}
namespace Core::CameraMovement {
class CameraMover;
}

// The settings and looks of the region's rig, land and sky.

/// Returns the camera, which the rig also taps through.
engine::Camera& BuildCameraRig(Core::CameraMovement::CameraMover& rig);
/// With plain grass under everything, since terrain covers only the cells near the player's.
void BuildTerrain(TerrainSpawner& spawner);
void BuildFog(FogOfWar& fog);
void BuildOutlines(OuntlinePainterList& list);
void BuildTerritories(Territories& territories, SceneObject& camera);
