#pragma once

#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "foundation/di/constructors_provider.h"
#include "foundation/di/context_aggregator.h"
#include "foundation/di/pool.h"

namespace engine {
class SceneObject;
}

namespace DI {

/// Knows which marked members each class has.
class InjectableMembersProvider {
public:
    /// Child targets, then fields, then methods; within each, base classes first.
    using CashedMembers = std::vector<MarkedMember>;

    /// Empty for a class that is not injectable.
    const CashedMembers& MembersOf(engine::Object& object);

private:
    std::unordered_map<std::type_index, CashedMembers> _injectableTypes;
};

/// Makes services and injects components from the contexts that are added to it. See Context and INJECT.
class SceneObjectDIContainer final : public engine::Object {
public:
    explicit SceneObjectDIContainer(
        std::shared_ptr<IErrorProvider> errorProvider = std::make_shared<EngineLogErrorProvider>(),
        const std::vector<std::shared_ptr<const IReadOnlyContext>>& contexts = {});

    void AddContext(std::shared_ptr<const IReadOnlyContext> context);
    void RemoveContext(const std::shared_ptr<const IReadOnlyContext>& context);

    /// Calls the only constructor of `T`, taking each argument from the extras or else from the contexts, and then
    /// injects the object.
    template <class T, class... Extras>
    std::shared_ptr<T> Instantiate(Extras... extras) {
        Injection injection(*this);
        auto made = ConstructorsProvider::Construct<T>(injection, std::tuple<Extras...>(std::move(extras)...));
        if constexpr (std::derived_from<T, engine::Object>) injection.InjectChild(*made);
        return made;
    }

    /// Every component of the object and below it, inactive ones too.
    engine::SceneObject& Inject(engine::SceneObject& object);

    /// This object alone.
    template <std::derived_from<engine::Object> T>
    T& Inject(T& object) {
        Injection(*this).InjectChild(object);
        return object;
    }

    /// Looks a service up by hand, for the few places that cannot be injected. Null, and reported, when missing.
    template <class T>
    std::shared_ptr<T> CursedGet() {
        return Injection(*this).Get<std::shared_ptr<T>>();
    }

private:
    using InjectedSet = std::unordered_set<const engine::Object*>;

    /// One top-level call, during which no object is injected twice.
    class Injection final : public Resolver {
    public:
        explicit Injection(SceneObjectDIContainer& container);
        Injection(const Injection&) = delete;
        ~Injection();

        AnyValue Resolve(Key key) override;
        void InjectChild(engine::Object& child) override;

    private:
        SceneObjectDIContainer& _container;
        InjectedSet& _injected;
    };

    ContextAggregator _contextAggregator;
    InjectableMembersProvider _injectableMembers;
    Pool<InjectedSet> _injected;
};

} // namespace DI
