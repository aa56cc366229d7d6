/*
 * Fills an object's marked members from the added contexts. Inject and Instantiate each open an
 * Injection, which borrows a set from the pool, looks up the class's members, and passes itself to
 * each member as the resolver. Members holding child objects come back through InjectChild, so one
 * Injection spans the whole nested walk.
 */
#include "foundation/di/container.h"

#include <algorithm>

#include "engine/prelude.h"
#include "foundation/di/backed_injection.h"

namespace DI {

const InjectableMembersProvider::CashedMembers& InjectableMembersProvider::MembersOf(Object& object) {
    // The global member list is scanned once per dynamic type, and an empty result is cached too.
    const auto [entry, isNew] = _injectableTypes.try_emplace(typeid(object));
    CashedMembers& members = entry->second;
    if (isNew) {
        for (const MarkedMember& member : ListedMembers()) {
            if (member.belongsTo(object)) members.push_back(member);
        }
        // Stability keeps the listing order within a kind: base method, derived field, derived
        // method becomes derived field, base method, derived method.
        std::ranges::stable_sort(members, {}, &MarkedMember::kind);
    }
    return members;
}

SceneObjectDIContainer::SceneObjectDIContainer(std::shared_ptr<IErrorProvider> errorProvider,
                                               const std::vector<std::shared_ptr<const IReadOnlyContext>>& contexts)
    : _contextAggregator(std::move(errorProvider)) {
    for (const auto& context : contexts) AddContext(context);
}

void SceneObjectDIContainer::AddContext(std::shared_ptr<const IReadOnlyContext> context) {
    _contextAggregator.AddContext(std::move(context));
}

void SceneObjectDIContainer::RemoveContext(const std::shared_ptr<const IReadOnlyContext>& context) {
    _contextAggregator.RemoveContext(context);
}

SceneObject& SceneObjectDIContainer::Inject(SceneObject& object) {
    const auto backed = object.Get<BackedInjection>();
    const auto components =
        backed ? backed->Components() : object.GetAllInChildren<Component>(engine::Search::IncludeInactive);
    Injection injection(*this);
    for (const Ref<Component>& component : components) {
        if (component) injection.InjectChild(*component);
    }
    return object;
}

SceneObjectDIContainer::Injection::Injection(SceneObjectDIContainer& container)
    : _container(container), _injected(container._injected.Get()) {}

SceneObjectDIContainer::Injection::~Injection() {
    // The pool hands sets out as they were left, so it must be emptied before release.
    _injected.clear();
    _container._injected.Release(_injected);
}

AnyValue SceneObjectDIContainer::Injection::Resolve(Key key) {
    return _container._contextAggregator.Resolve(key);
}

void SceneObjectDIContainer::Injection::InjectChild(Object& child) {
    // Nested calls may add types meanwhile; unordered_map keeps references to its elements valid
    // when it grows.
    const auto& members = _container._injectableMembers.MembersOf(child);
    // Inserting before injecting ends cycles: if two objects are each other's child targets, the
    // second visit to the first returns here.
    if (members.empty() || !_injected.insert(&child).second) return;
    for (const MarkedMember& member : members) member.inject(child, *this);
}

} // namespace DI
