#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/di/injectable.h"

namespace DI {

/// Yields the value that is registered under one key.
class ISource {
public:
    virtual ~ISource() = default;
    virtual Key Type() const = 0;
    virtual AnyValue Value() const = 0;
};
using SourcePtr = std::shared_ptr<ISource>;

template <class T>
class Source : public ISource {
public:
    Key Type() const final { return Key::Of<T>(); }

    AnyValue Value() const final {
        const auto handles = std::make_shared<Handles<T>>(GetValue());
        if constexpr (std::is_polymorphic_v<T>) {
            if (dynamic_cast<engine::Object*>(handles->shared.get())) handles->ref = handles->shared;
        }
        return handles;
    }

    virtual std::shared_ptr<T> GetValue() const = 0;
};

/// Components belong to their scene, and the container to its maker: a context only points at those.
bool IsOwnedElsewhere(const engine::Object* object);

/// The same object every time.
template <class T>
class SingletonSource : public Source<T>, public engine::IDisposable {
public:
    explicit SingletonSource(std::shared_ptr<T> value) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (IsOwnedElsewhere(dynamic_cast<engine::Object*>(value.get()))) {
                _borrowed = value;
                return;
            }
        }
        _value = std::move(value);
    }

    std::shared_ptr<T> GetValue() const override {
        return _borrowed ? std::shared_ptr<T>(_borrowed.Pin(), _borrowed.Get()) : _value;
    }

    void Dispose() override {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto disposable = std::dynamic_pointer_cast<engine::IDisposable>(GetValue()))
                disposable->Dispose();
        }
    }

private:
    std::shared_ptr<T> _value;
    engine::Ref<T> _borrowed;
};

/// One object, made along with the source.
template <class T>
class SingletonConstructorSource : public SingletonSource<T> {
public:
    SingletonConstructorSource() : SingletonSource<T>(std::make_shared<T>()) {}
};

/// Calls a factory every time.
template <class T>
class FuncSource : public Source<T> {
public:
    explicit FuncSource(std::function<std::shared_ptr<T>()> func) : _func(std::move(func)) {}

    std::shared_ptr<T> GetValue() const override { return _func(); }

private:
    std::function<std::shared_ptr<T>()> _func;
};

/// Makes a new object from the same constructor arguments every time.
template <class T>
class InstanceSource : public FuncSource<T> {
public:
    template <class... Args>
    explicit InstanceSource(Args... args) : FuncSource<T>([args...] { return std::make_shared<T>(args...); }) {}
};

namespace SingletonSourceExtentions {

/// A singleton under its own static type, or under the base class or interface that is named:
/// `AsSource<IClock>(clock)`.
template <class Base = void, class T>
SourcePtr AsSource(std::shared_ptr<T> value) {
    return std::make_shared<SingletonSource<std::conditional_t<std::is_void_v<Base>, T, Base>>>(std::move(value));
}

template <class Base = void, class T>
SourcePtr AsSource(const engine::Ref<T>& value) {
    return AsSource<Base>(std::shared_ptr<T>(value.Pin(), value.Get()));
}

} // namespace SingletonSourceExtentions

using SingletonSourceExtentions::AsSource;

} // namespace DI
