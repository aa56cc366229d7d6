/*
 * Source and tokens share one state. It holds callbacks weakly while each registration owns its
 * own, so dropping the registration is enough to unregister.
 */
#include "engine/core/cancellation.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine {

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (IsCancelled()) {
        callback();
    } else if (_state) {
        registration._callback = std::make_shared<std::function<void()>>(std::move(callback));
        // Clears out dropped registrations, so the list does not keep growing on a long-lived
        // token.
        std::erase_if(_state->callbacks, [](const auto& entry) { return entry.expired(); });
        _state->callbacks.push_back(registration._callback);
    }
    return registration;
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
    _token._state->cancelled = true;
    // The list is emptied first, so a callback may cancel again without any running twice. The
    // flag is already set, so one registered meanwhile runs at once.
    for (const auto& entry : std::exchange(_token._state->callbacks, {})) {
        if (const auto callback = entry.lock()) Guarded(*callback);
    }
}

} // namespace engine
