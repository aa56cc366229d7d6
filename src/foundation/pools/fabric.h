#pragma once

#include "engine/prelude.h"
#include "foundation/di/injectable.h"

/// What every Fabric is underneath, whatever it makes.
class AnyFabric : public Object {
public:
    void Init(Ref<SceneObjectDIContainer> container);

    /// What is not given of the world placement stays as the template has it.
    Component& Build(const engine::AnyTemplate& original, const Ref<SceneObject>& parent,
                     std::optional<Vec3> position = {}, std::optional<Quat> rotation = {}) const;

private:
    INJECT(Init);

    Ref<SceneObjectDIContainer> _container;
};

/// Instantiates templates and injects the result before anyone uses it. Without a parent the clone is a root.
///
///     class Tost : public Component { public: using Fabric = ::Fabric<Tost>; };
///     context->Register(container->Instantiate<Tost::Fabric>());
///     void TostsWindow::Construct(std::shared_ptr<Tost::Fabric> fabric);
template <class TBase>
class Fabric : public AnyFabric {
public:
    Ref<TBase> Instantiate(const Template<TBase>& original, const Ref<SceneObject>& parent = nullptr) const {
        return dynamic_cast<TBase&>(Build(original, parent));
    }

    Ref<TBase> Instantiate(const Template<TBase>& original, Vec3 position, const Ref<SceneObject>& parent) const {
        return dynamic_cast<TBase&>(Build(original, parent, position));
    }

    Ref<TBase> Instantiate(const Template<TBase>& original, Vec3 position, Quat rotation,
                           const Ref<SceneObject>& parent = nullptr) const {
        return dynamic_cast<TBase&>(Build(original, parent, position, rotation));
    }
};
