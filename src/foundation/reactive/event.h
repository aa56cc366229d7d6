#pragma once

#include <type_traits>
#include <utility>

#include "foundation/reactive/observer_list.h"

// The owner keeps an Event and hands it out as an IEvent, which can only be listened to:
//
//     const IEvent<Order>& Shipped() const { return _shipped; }
//     Event<Order> _shipped;                                        // _shipped.Update(order)
//     Event<> _closed;                                              // _closed.Emit()
//
//     _subs.push_back(orders->Shipped().Subscribe(this, &Hud::OnShipped));
//     _subs.push_back(orders->Shipped().Subscribe(this, [this] { Refresh(); }));
//     _subs.TryDispose();
namespace Core::Managers {

/// Observers run in the order they subscribed. One that throws ends the notification, and the exception reaches
/// whoever raised the event. An observer takes either all of the arguments or none.
template <class... Args>
class IEvent {
public:
    virtual ~IEvent() = default;

    /// The receiver is not kept alive. Subscribing the same member function of it again adds no second call.
    template <class Receiver, class Method, class Class>
    Subscription Subscribe(Receiver* receiver, Method Class::* method) const {
        return _observers.Add(receiver, new MethodCall<Class, Method>(receiver, method));
    }

    /// The callable runs only while the receiver exists, so it may capture it.
    template <class Callable>
    Subscription Subscribe(const engine::Object* receiver, Callable callable) const
        requires(!std::is_member_pointer_v<Callable>)
    {
        return _observers.Add(receiver, new PlainCall<Callable>(std::move(callable)));
    }

    /// For a callable that captures nothing that could go away first.
    template <class Callable>
    Subscription Subscribe(Callable callable) const {
        return Subscribe(nullptr, std::move(callable));
    }

protected:
    IEvent() = default;
    IEvent(IEvent&&) = default;

    /// By value, so that an observer that raises the event again does not change what later ones are told.
    void Update(Args... args) {
        OnUpdating(args...);
        const auto call = [&](Observer& observer) { static_cast<Listener&>(observer).Call(args...); };
        _observers.Notify([](Observer& observer, const void* with) { (*static_cast<decltype(&call)>(with))(observer); },
                          &call);
    }

    /// Runs before the observers, whether or not there are any.
    virtual void OnUpdating(const Args&...) {}

private:
    struct Listener : Observer {
        virtual void Call(const Args&... args) = 0;
    };

    template <class Class, class Method>
    struct MethodCall final : Listener {
        MethodCall(const Class* target, Method Class::* method) : target(const_cast<Class*>(target)), method(method) {}

        void Call(const Args&... args) override {
            if constexpr (requires { (target->*method)(args...); }) {
                static_cast<void>((target->*method)(args...));
            } else {
                static_cast<void>((target->*method)());
            }
        }

        bool CallsSameAs(const Observer& other) const override {
            const auto* same = dynamic_cast<const MethodCall*>(&other);
            return same && same->method == method;
        }

        Class* target;
        Method Class::* method;
    };

    template <class Callable>
    struct PlainCall final : Listener {
        explicit PlainCall(Callable callable) : callable(std::move(callable)) {}

        void Call(const Args&... args) override {
            if constexpr (requires { callable(args...); }) {
                static_cast<void>(callable(args...));
            } else {
                static_cast<void>(callable());
            }
        }

        Callable callable;
    };

    mutable ObserverList _observers;
};

template <class... Args>
class Event : public IEvent<Args...> {
public:
    using IEvent<Args...>::Update;

    void Emit()
        requires(sizeof...(Args) == 0)
    {
        Update();
    }
};

} // namespace Core::Managers

using Core::Managers::Event, Core::Managers::IEvent;
