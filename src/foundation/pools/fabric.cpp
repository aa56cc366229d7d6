#include "foundation/pools/fabric.h"

#include "foundation/di/container.h"

void AnyFabric::Init(Ref<SceneObjectDIContainer> container) {
    _container = std::move(container);
}

Component& AnyFabric::Build(const engine::AnyTemplate& original, const Ref<SceneObject>& parent,
                            std::optional<Vec3> position, std::optional<Quat> rotation) const {
    Component& clone = original.Build(parent ? parent.Get() : original.Home().Get(), [&](SceneObject& root) {
        if (!parent && root.Parent()) root.SetParent(nullptr);
        if (position) root.SetPosition(*position);
        if (rotation) root.SetRotation(*rotation);
    });
    _container->Inject(clone.Node());
    return clone;
}
