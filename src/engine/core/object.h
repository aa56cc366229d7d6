#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>

namespace engine {

template <class T>
class Ref;

/// Base of components and services: anything that may be gone by the time somebody calls back.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    /// False once the object is destroyed, even while a task still keeps it allocated.
    bool Exists() const { return _life->object != nullptr; }

protected:
    void MarkDestroyed() { _life->object = nullptr; }

private:
    template <class T>
    friend class Ref;

    /// Separate from the owning pointer, so that references already work inside a constructor.
    struct Life {
        Object* object;
    };
    const std::shared_ptr<Life> _life = std::make_shared<Life>(Life{this});
};

/// Letting go of subscriptions and connections is a repeatable call of its own, apart from the destructor.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

[[noreturn]] void ThrowMissingObject();

/// A pointer that does not own and knows when its target is gone: it is then false, and using it throws.
/// `T` is an Object or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(LifeOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    explicit operator bool() const { return _life && _life->object; }
    T* Get() const { return *this ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowMissingObject();
        return _target;
    }

    /// The same target as another of its types; empty when it is gone or is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Keeps the target's memory for the length of a call. Null unless a shared_ptr owns the target.
    std::shared_ptr<Object> Pin() const { return *this ? _life->object->weak_from_this().lock() : nullptr; }

    /// Identity outlasts the target, so that a reference stays a valid key. Test for absence with `!ref`.
    const void* Identity() const { return _life.get(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a._life == b._life; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static std::shared_ptr<Object::Life> LifeOf(U* target) {
        if (!target) return nullptr;
        if constexpr (std::derived_from<U, Object>) {
            return static_cast<const Object*>(target)->_life;
        } else {
            return dynamic_cast<const Object&>(*target)._life;
        }
    }

    T* _target = nullptr;
    std::shared_ptr<Object::Life> _life;
};

/// An owning pointer to an object that a shared_ptr already owns.
template <std::derived_from<Object> T>
std::shared_ptr<T> Share(T& object) {
    return {object.Object::shared_from_this(), &object};
}

/// A callback that does nothing once its receiver is gone. `action` is a member function or a lambda.
template <class Receiver, class Action>
auto Weakly(Receiver* receiver, Action action) {
    return [target = Ref<Receiver>(receiver), action = std::move(action)]<class... Args>(Args&&... args) mutable {
        if (!target) return;
        const auto pin = target.Pin();
        if constexpr (std::is_member_function_pointer_v<Action>) {
            static_cast<void>(std::invoke(action, *target, std::forward<Args>(args)...));
        } else {
            static_cast<void>(action(std::forward<Args>(args)...));
        }
    };
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
