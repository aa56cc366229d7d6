#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "foundation/reactive/subscription.h"

namespace Core::Managers {

/// A subscriber, whatever it is told.
class Observer {
public:
    virtual ~Observer();
    /// Whether both call the same member function. A lambda equals only itself.
    virtual bool CallsSameAs(const Observer& /*other*/) const { return false; }
};

/// The part of an event that does not depend on its arguments.
class ObserverList {
public:
    /// Passes the notification's arguments to one observer.
    using Delivery = void (*)(Observer& observer, const void* arguments);

    ObserverList();
    ObserverList(ObserverList&&) noexcept;
    ~ObserverList();

    /// Takes ownership of `observer`. An observer with a receiver is skipped once that is gone.
    Subscription Add(const engine::Object* receiver, Observer* observer);
    /// Walks a snapshot, so changes made meanwhile apply to the next notification.
    void Notify(Delivery deliver, const void* arguments) const;

private:
    struct Entry;
    class Unsubscriber;

    std::shared_ptr<std::vector<Entry>> _observers;
};

} // namespace Core::Managers
