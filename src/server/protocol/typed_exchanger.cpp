/*
 * Routes incoming messages to listeners kept by label, and passes on messages that await no reply.
 * An error goes to the error signal alone; other messages go to the listeners under their action,
 * if there are any. Listen returns a subscription that takes out exactly the entry it added.
 */
#include "server/protocol/typed_exchanger.h"

#include "foundation/log/log.h"

TypedExchanger::TypedExchanger(std::shared_ptr<IMessageExchanger> exchanger) : _exchanger(std::move(exchanger)) {
    _exchanger->Received().Add(this, &TypedExchanger::OnMessage);
}

void TypedExchanger::Post(const Message& message, int priority) {
    _exchanger->Send(message, priority);
}

Subscription TypedExchanger::Listen(std::string label, Listener listener) {
    Listeners& listeners = _listeners[label];
    // The lookup above may have made an empty list, but that has nothing to repeat, so the throw
    // cannot leave one behind.
    if (std::ranges::any_of(listeners, [&](const auto& other) { return listener.Repeats(*other); })) {
        throw std::invalid_argument("This handler already listens to " + label);
    }
    // The shared pointer serves as the entry's identity, which still holds when the vector shifts
    // its elements.
    const auto added = listeners.emplace_back(std::make_shared<Listener>(std::move(listener)));
    return Subscription::From(engine::Weakly(this, [this, label, added] { Unsubscribe(label, added); }));
}

void TypedExchanger::Unsubscribe(const std::string& label, const std::shared_ptr<Listener>& listener) {
    std::erase(_listeners[label], listener);
    // The label goes with its last listener, so ended subscriptions leave no empty lists.
    if (_listeners[label].empty()) _listeners.erase(label);
}

// A listener added during a delivery first hears the next message.
void TypedExchanger::OnMessage(const Message& message) {
    if (message.error) {
        Log<TypedExchanger>::Warn("ErrorMessage: " + message.error->ToString());
        _errorReceived(*message.error);
    } else if (const auto found = _listeners.find(message.action); found != _listeners.end()) {
        // A copy, since a listener may add or remove others.
        for (const auto& listener : Listeners(found->second)) listener->call(message);
    }
}

void ITypedExchanger::Unreadable(std::string_view label, std::string_view why) {
    Log<TypedExchanger>::Warn(Format("The push \"{0}\" cannot be read: {1}", label, why));
}

void ITypedExchanger::NameLeftOut(std::string_view label, const std::vector<ReadableRows::LeftOut>& leftOut) {
    for (const auto& [place, why] : leftOut) {
        Log<TypedExchanger>::Warn(
            Format("The push \"{0}\" leaves out its {1}, which cannot be read: {2}", label, place, why));
    }
}
