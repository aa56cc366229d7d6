/*
 * Picks the objects that SingletonSource holds by Ref rather than shared_ptr; null gives false.
 */
#include "foundation/di/source.h"

#include "foundation/di/container.h"

namespace DI {

bool IsOwnedElsewhere(const engine::Object* object) {
    return dynamic_cast<const engine::Component*>(object) || dynamic_cast<const SceneObjectDIContainer*>(object);
}

} // namespace DI
