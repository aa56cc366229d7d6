#pragma once

#include "foundation/prelude.h"

class FlyingCurrencyResources;
class FlyingWarehouseResources;

/// Each adds a watcher whose icons start under the player's finger.
namespace flying {

FlyingCurrencyResources& AddCurrencies(SceneObject& object);
FlyingWarehouseResources& AddGoods(SceneObject& object);

} // namespace flying
