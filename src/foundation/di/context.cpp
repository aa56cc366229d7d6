/*
 * Holds sources by type and announces each change. The map is always updated before the event is
 * raised, so a listener that queries the context sees the new state.
 */
#include "foundation/di/context.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"

namespace DI {

void Context::Add(SourcePtr source) {
    const Key type = source->Type();
    if (!_sources.try_emplace(type, source).second) {
        throw engine::InvalidOperationError(engine::Format("Source typeof {0} already added", type.FullName()));
    }
    _sourceAdded.Update(type, std::move(source));
}

void Context::AddRange(const std::vector<SourcePtr>& sources) {
    // Not atomic: if the third source is a duplicate, Add throws and the first two stay.
    for (const SourcePtr& source : sources) Add(source);
}

void Context::Remove(Key type) {
    if (!Contains(type)) throw engine::InvalidOperationError(engine::Format("There is no {0}", type.FullName()));
    // This copy keeps the source alive past the erase, so it can be handed to listeners.
    SourcePtr source = _sources.at(type);
    _sources.erase(type);
    _sourceRemoved.Update(type, std::move(source));
}

void Context::RemoveRange(const std::vector<Key>& types) {
    for (const Key type : types) Remove(type);
}

AnyValue Context::TryGet(Key type) const {
    return Contains(type) ? _sources.at(type)->Value() : nullptr;
}

void ContextExtentions::TryDispose(const IReadOnlyContext& context) {
    // A copy, since a service's last act may be to drop the context.
    for (const SourceMap sources = context.GetSources(); const auto& [type, source] : sources) {
        // Sources that are not disposable themselves, such as FuncSource, are skipped.
        if (auto* disposable = dynamic_cast<engine::IDisposable*>(source.get())) disposable->Dispose();
    }
}

} // namespace DI
