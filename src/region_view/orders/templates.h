#pragma once

#include "engine/render/collider.h"

class Parkings;

/// The bays of a parking, with the trucks that come to them. `bounds` is the parking's own box.
Parkings& AddParkings(engine::SceneObject& parking, engine::Ref<engine::BoxCollider> bounds, bool contest);
