/*
 * Implements the tokens that end subscriptions. A token shares one disposable with its copies, and
 * From wraps a plain action as such a disposable.
 */
#include "foundation/reactive/subscription.h"

#include <utility>

namespace {

class Undo final : public engine::IDisposable {
public:
    explicit Undo(std::function<void()> action) : _action(std::move(action)) {}

    void Dispose() override {
        // The action is cleared before it runs, so a second Dispose does nothing, even one made
        // from inside the action.
        if (const auto action = std::exchange(_action, nullptr)) action();
    }

private:
    std::function<void()> _action;
};

} // namespace

Subscription::Subscription(std::shared_ptr<engine::IDisposable> disposable) : _disposable(std::move(disposable)) {}

Subscription Subscription::From(std::function<void()> undo) {
    return {std::make_shared<Undo>(std::move(undo))};
}

void Subscription::Dispose() const {
    // Through a copy, since disposing may overwrite this token.
    if (const auto disposable = _disposable) disposable->Dispose();
}

void Subscriptions::push_back(Subscription token) {
    _tokens.push_back(std::move(token));
}

void Subscriptions::TryDispose() {
    // Goes by index because a disposal may add tokens, which are then disposed as well.
    for (size_t index = 0; index < _tokens.size(); ++index) _tokens[index].Dispose();
    _tokens.clear();
}
