#include "foundation/objects/object_extentions.h"

namespace ObjectExtentions {

void TryDestroy(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
}

void TryDestroy(const Ref<Component>& component) {
    if (component) component->DestroyComponent();
}

void TryDestroySceneObject(const Ref<Component>& component) {
    if (component) component->Node().Destroy();
}

} // namespace ObjectExtentions
