/*
 * Casts a touch's ray onto the board's plane; a ray that misses gives the point at distance 0
 * along it.
 */
#include "minigame/model/camera/main_camera.h"

namespace Emberfold {

Vec3 MainCamera::GetWorldPosition(const engine::Touch& touch) {
    const engine::Ray ray = Camera()->ScreenPointToRay(touch.position);
    return ray.At(engine::Plane().Raycast(ray).value_or(0));
}

} // namespace Emberfold
