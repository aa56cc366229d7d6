#pragma once

#include "foundation/di/context.h"
#include "foundation/di/error_provider.h"

namespace DI {

/// The union of the added contexts. Of two that hold the same type the first wins, and removing either takes the type
/// out of the union.
class ContextAggregator : public engine::Object {
public:
    explicit ContextAggregator(std::shared_ptr<IErrorProvider> errorProvider);

    void AddContext(std::shared_ptr<const IReadOnlyContext> context);
    void RemoveContext(const std::shared_ptr<const IReadOnlyContext>& context);
    /// Reports a missing type and gives null.
    AnyValue Resolve(Key type) const;

private:
    void AddSource(Key type, SourcePtr source);
    void RemoveSource(Key type, const SourcePtr& source);

    template <class Error>
    void Report(const std::string& message) const {
        _errorProvider->Throw(std::make_exception_ptr(Error(message)));
    }

    std::shared_ptr<IErrorProvider> _errorProvider;
    engine::OrderedMap<std::shared_ptr<const IReadOnlyContext>, Subscriptions> _contexts;
    SourceMap _combinedContext;
};

} // namespace DI
