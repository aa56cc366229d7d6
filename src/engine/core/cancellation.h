#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps a callback registered on a token until it is disposed, replaced or dropped.
class CancellationRegistration {
public:
    void Dispose() { _callback.reset(); }

private:
    friend class CancellationToken;
    std::shared_ptr<std::function<void()>> _callback;
};

/// Tells work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _state && _state->cancelled; }
    /// Ends the calling task quietly, and those that await it.
    void ThrowIfCancelled() const;
    /// Runs the callback on cancellation, or at once if that has already happened.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State {
        bool cancelled = false;
        std::vector<std::weak_ptr<std::function<void()>>> callbacks;
    };
    std::shared_ptr<State> _state;
};

class CancellationSource {
public:
    CancellationSource();

    const CancellationToken& Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel();

private:
    CancellationToken _token;
};

} // namespace engine
