/*
 * Mirrors the sources of all added contexts in one map, so that resolving takes a single lookup.
 * Adding a context copies its present sources and subscribes to later changes; removing it undoes
 * both. Misuse goes to the error provider, which decides whether the call throws or carries on.
 */
#include "foundation/di/context_aggregator.h"

#include "engine/prelude.h"

namespace DI {
namespace {

struct InvalidCastError : std::logic_error {
    using logic_error::logic_error;
};

} // namespace

ContextAggregator::ContextAggregator(std::shared_ptr<IErrorProvider> errorProvider)
    : _errorProvider(std::move(errorProvider)) {}

void ContextAggregator::AddContext(std::shared_ptr<const IReadOnlyContext> context) {
    if (_contexts.contains(context)) return Report<InvalidOperationError>("Try to add already added context");

    Subscriptions& subs = _contexts[context];
    subs.push_back(context->SourceAdded().Subscribe(this, &ContextAggregator::AddSource));
    subs.push_back(context->SourceRemoved().Subscribe(this, &ContextAggregator::RemoveSource));
    for (const auto& [type, source] : context->GetSources()) AddSource(type, source);
}

void ContextAggregator::RemoveContext(const std::shared_ptr<const IReadOnlyContext>& context) {
    if (!_contexts.contains(context)) return Report<NullReferenceError>("Try to remove non added context");

    // Unsubscribing comes first, so changes to the context no longer reach the map while its
    // sources are taken out.
    _contexts.at(context).TryDispose();
    for (const auto& [type, source] : context->GetSources()) RemoveSource(type, source);
    _contexts.erase(context);
}

AnyValue ContextAggregator::Resolve(Key type) const {
    // The source is asked on each call, so a factory source can give a new object every time.
    if (_combinedContext.contains(type)) return _combinedContext.at(type)->Value();
    Report<NullReferenceError>(Format("Try to get non existing source typeof {0}", type.FullName()));
    // Reached only if the provider returns instead of throwing.
    return nullptr;
}

void ContextAggregator::AddSource(Key type, SourcePtr source) {
    // On a collision try_emplace leaves the earlier source in place.
    if (_combinedContext.try_emplace(type, std::move(source)).second) return;
    Report<InvalidCastError>(
        Format("Context collision, source typeof {0} already exist in some context", type.FullName()));
}

void ContextAggregator::RemoveSource(Key type, const SourcePtr&) {
    // Goes by type alone; a type already taken out is reported.
    if (_combinedContext.erase(type) > 0) return;
    Report<NullReferenceError>(
        Format("Context collision, source typeof {0} dont exists in combined context", type.FullName()));
}

} // namespace DI
