#pragma once

#include <memory>
#include <optional>

#include "foundation/reactive/event.h"

// A value that can be watched. Subscribing replays nothing: read Current(), then wait for updates.
//
//     const IUpdatable<User>& User() const { return _user; }
//     Updatable<User> _user;                                        // _user.Update(reply.user)
namespace Core::Managers {

namespace detail {

template <class T>
bool HoldsValue(const T&) {
    return true;
}
template <class T>
bool HoldsValue(const std::optional<T>& value) {
    return value.has_value();
}
/// A null handle to an interface counts as a value.
template <class T>
bool HoldsValue(const std::shared_ptr<T>& handle) {
    return std::is_abstract_v<T> || handle;
}
template <class T>
bool HoldsValue(const engine::Ref<T>& handle) {
    return std::is_abstract_v<T> || handle;
}

} // namespace detail

template <class T>
class IUpdatable : public IEvent<T> {
public:
    /// False before the first value, and while the value is an empty optional or a null handle to a class.
    bool Exists() const { return _exists && detail::HoldsValue(_current); }
    /// The type's default before the first value.
    const T& Current() const { return _current; }

protected:
    IUpdatable() = default;
    explicit IUpdatable(T value) : _exists(true), _current(std::move(value)) {}

    void OnUpdating(const T& value) override {
        _current = value;
        _exists = true;
    }

private:
    bool _exists = false;
    T _current{};
};

/// Update notifies even when the value is the same as before.
template <class T>
class Updatable : public IUpdatable<T> {
public:
    Updatable() = default;
    explicit Updatable(T value) : IUpdatable<T>(std::move(value)) {}

    using IEvent<T>::Update;
};

/// Subscribes, and shows the observer the present value at once if there is one.
template <class T, class Receiver, class Observer>
Subscription Follow(const IUpdatable<T>& value, Receiver* receiver, Observer observer) {
    const Subscription token = value.Subscribe(receiver, observer);
    if (value.Exists()) engine::Weakly(receiver, std::move(observer))(value.Current());
    return token;
}

/// One element of an observable collection. Whoever holds it can still read it after the collection has dropped it.
template <class T>
using UnitPtr = std::shared_ptr<const IUpdatable<T>>;

} // namespace Core::Managers

using Core::Managers::Follow, Core::Managers::IUpdatable, Core::Managers::UnitPtr, Core::Managers::Updatable;
