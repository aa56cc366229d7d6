#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/di/source.h"
#include "foundation/reactive/event.h"

namespace DI {

using SourceMap = engine::OrderedMap<Key, SourcePtr, Key::Hash>;

class IReadOnlyContext {
public:
    virtual ~IReadOnlyContext() = default;

    virtual const IEvent<Key, SourcePtr>& SourceAdded() const = 0;
    virtual const IEvent<Key, SourcePtr>& SourceRemoved() const = 0;
    /// In the order of registration.
    virtual const SourceMap& GetSources() const = 0;
    virtual bool Contains(Key type) const = 0;
    /// Null when the type is not held.
    virtual AnyValue TryGet(Key type) const = 0;
};

class IContext : public IReadOnlyContext {
public:
    /// Throws when the source's type is already held.
    virtual void Add(SourcePtr source) = 0;
    virtual void AddRange(const std::vector<SourcePtr>& sources) = 0;
    /// Throws when the type is not held.
    virtual void Remove(Key type) = 0;
    virtual void RemoveRange(const std::vector<Key>& types) = 0;
};

/// A set of registrations that come and go together: the application's services, or one scene's.
///
///     const auto context = std::make_shared<DI::Context>();
///     container->AddContext(context);
///     context->Register(container->Instantiate<RegionManager>());
///     context->Register<IConnection>(socket);
class Context final : public IContext {
public:
    Context() = default;
    explicit Context(const std::vector<SourcePtr>& sources) { AddRange(sources); }

    /// Adds a shared_ptr or Ref as a singleton, under its own type or under `Base`, and hands it back.
    template <class Base = void, class Handle>
    Handle Register(Handle value) {
        Add(AsSource<Base>(value));
        return value;
    }

    void Add(SourcePtr source) override;
    void AddRange(const std::vector<SourcePtr>& sources) override;
    void Remove(Key type) override;
    void RemoveRange(const std::vector<Key>& types) override;

    const IEvent<Key, SourcePtr>& SourceAdded() const override { return _sourceAdded; }
    const IEvent<Key, SourcePtr>& SourceRemoved() const override { return _sourceRemoved; }
    const SourceMap& GetSources() const override { return _sources; }
    bool Contains(Key type) const override { return _sources.contains(type); }
    AnyValue TryGet(Key type) const override;

private:
    SourceMap _sources;
    Event<Key, SourcePtr> _sourceAdded;
    Event<Key, SourcePtr> _sourceRemoved;
};

namespace ContextExtentions {

/// Disposes every disposable singleton, in order and once for each registration. The context keeps them.
void TryDispose(const IReadOnlyContext& context);

} // namespace ContextExtentions
} // namespace DI
