#pragma once

#include "foundation/reactive/event.h"
#include "foundation/storage/prefs_extra.h"

namespace Core::DataStorage {

template <class T>
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual bool HasValue() const = 0;
    virtual const T& Value() const = 0;
    virtual const IEvent<T>& Changed() const = 0;

    /// Takes what IEvent::Subscribe does. The present value is not replayed.
    template <class... Observer>
    Subscription AddListener(Observer... observer) const {
        return Changed().Subscribe(std::move(observer)...);
    }
};

template <class T>
class IData : public IStorage<T> {
public:
    virtual void SetValue(T value) = 0;
};

/// One stored value with a change event.
///
///     PrefsData<int> sessions("SessionNumber", 0);
///     sessions.SetValue(sessions.Value() + 1);
template <class T>
class PrefsData : public IData<T> {
public:
    /// Stores the default, which has to be valid as it is, unless there is an entry already.
    explicit PrefsData(std::string key, const T& defaultValue = {}) : _key(std::move(key)) {
        if (!HasValue()) PrefsExtra::SetObject(_key, defaultValue);
    }

    bool HasValue() const final { return PrefsExtra::HasKey<T>(_key); }

    /// An entry that cannot be read gives the type's zero value, not the default.
    const T& Value() const final {
        if (!std::exchange(_loaded, true)) _value = PrefsExtra::GetObject<T>(_key);
        return _value;
    }

    const IEvent<T>& Changed() const final { return _event; }

    void SetValue(T value) final {
        T valid = Validate(std::move(value));
        PrefsExtra::SetObject(_key, valid);
        _value = valid;
        _event.Update(std::move(valid));
    }

    virtual T Validate(T value) const { return value; }

private:
    std::string _key;
    Event<T> _event;
    mutable bool _loaded = false;
    mutable T _value{};
};

} // namespace Core::DataStorage

using Core::DataStorage::IData, Core::DataStorage::IStorage, Core::DataStorage::PrefsData;
