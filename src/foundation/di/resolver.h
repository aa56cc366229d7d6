#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"

namespace DI {

/// The type that something is registered under. It can be made of a class that is only declared.
class Key {
public:
    template <class T>
    static Key Of() {
        return Key(typeid(Tag<std::remove_const_t<T>>));
    }

    std::string FullName() const;
    bool operator==(const Key& other) const { return *_type == *other._type; }

    struct Hash {
        size_t operator()(const Key& key) const { return key._type->hash_code(); }
    };

private:
    template <class T>
    struct Tag {};

    explicit Key(const std::type_info& type) : _type(&type) {}

    const std::type_info* _type;
};

/// A resolved value in both the forms that a parameter may ask for. Sources make it, where `T` is complete, so that
/// those who receive it need only a declaration.
template <class T>
struct Handles {
    std::shared_ptr<T> shared;
    engine::Ref<T> ref;
};

/// The Handles of whichever type the accompanying Key names; null when there is no value.
using AnyValue = std::shared_ptr<const void>;

/// Supplies arguments by their type.
class Resolver {
public:
    /// `Parameter` is a std::shared_ptr<T>, a Ref<T> or a plain value. What is not registered comes back empty.
    template <class Parameter>
    Parameter Get() {
        return Fetch(static_cast<Parameter*>(nullptr));
    }

    virtual AnyValue Resolve(Key key) = 0;
    /// Injects an object that belongs to the one being injected.
    virtual void InjectChild(engine::Object& child) = 0;

protected:
    ~Resolver() = default;

private:
    template <class T>
    Handles<T> HandlesOf() {
        const AnyValue value = Resolve(Key::Of<T>());
        return value ? *static_cast<const Handles<T>*>(value.get()) : Handles<T>{};
    }

    template <class T>
    std::shared_ptr<T> Fetch(std::shared_ptr<T>*) {
        return HandlesOf<std::remove_const_t<T>>().shared;
    }
    template <class T>
    engine::Ref<T> Fetch(engine::Ref<T>*) {
        return HandlesOf<std::remove_const_t<T>>().ref;
    }
    template <class T>
    T Fetch(T*) {
        const auto value = HandlesOf<T>().shared;
        return value ? *value : T{};
    }
};

} // namespace DI
