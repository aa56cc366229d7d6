#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

/// The token of a subscription. Copies are the same token, and dropping one does not unsubscribe.
class Subscription {
public:
    /// Disposing an empty token does nothing.
    Subscription() = default;
    Subscription(std::shared_ptr<engine::IDisposable> disposable);
    /// Runs `undo` on the first Dispose.
    static Subscription From(std::function<void()> undo);

    explicit operator bool() const { return _disposable != nullptr; }
    void Dispose() const;

private:
    std::shared_ptr<engine::IDisposable> _disposable;
};

/// The tokens that an owner lets go of together when it closes.
class Subscriptions {
public:
    void push_back(Subscription token);
    bool empty() const { return _tokens.empty(); }
    size_t size() const { return _tokens.size(); }

    /// Disposes every token in order, then empties the list.
    void TryDispose();

private:
    std::vector<Subscription> _tokens;
};

namespace IDisposableExtentions {

/// Disposes what a pointer, Ref or optional holds, if anything.
template <class Handle>
void TryDispose(Handle&& handle)
    requires requires { handle->Dispose(); }
{
    if (handle) handle->Dispose();
}
inline void TryDispose(const Subscription& token) {
    token.Dispose();
}
inline void TryDispose(Subscriptions& tokens) {
    tokens.TryDispose();
}

} // namespace IDisposableExtentions

using IDisposableExtentions::TryDispose;
