#pragma once

#include "foundation/prelude.h"
#include "foundation/storage/prefs_extra.h"
#include "state/account/login_data.h"
#include "state/storage/dialogs_status.h"

/// A stored value that each player of this device has their own copy of. It follows whoever is signed in; using it
/// before anybody is, or after Dispose, throws.
template <class T>
class UserAttachedData : public Object, public IDisposable {
public:
    UserAttachedData(const IUpdatable<LoginData>& user, std::string key, T defaultValue)
        : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {
        _subscription = user.Subscribe(this, &UserAttachedData::OnUser);
        if (user.Exists()) OnUser(user.Current());
    }

    bool Avalable() const { return _userId.has_value(); }

    const T& Value() const {
        GuardAccess();
        return _value.Current();
    }

    bool HasValue() const {
        GuardAccess();
        return PrefsExtra::HasKey<T>(UserKey());
    }

    void SetValue(T value) {
        GuardAccess();
        PrefsExtra::SetObject(UserKey(), value);
        _value.Update(std::move(value));
    }

    /// Takes what IEvent::Subscribe takes. A change of player counts as a change of value.
    template <class... Observer>
    Subscription AddListener(Observer... observer) const {
        return _value.Subscribe(std::move(observer)...);
    }

    void Dispose() override {
        _subscription.Dispose();
        _disposed = true;
    }

private:
    std::string UserKey() const { return Format("{0}_{1}", *_userId, _key); }

    void OnUser(const LoginData& user) {
        if (std::exchange(_userId, user.UserId) == user.UserId) return;
        _value.Update(PrefsExtra::GetObject(UserKey(), _defaultValue));
    }

    void GuardAccess() const {
        if (_disposed) throw InvalidOperationError("UserAttachedData " + _key + " alreadyDisposed");
        if (!Avalable()) {
            throw InvalidOperationError("Cannot access to UserAttachedData " + _key + " before user initialization");
        }
    }

    std::string _key;
    T _defaultValue;
    std::optional<int> _userId;
    Updatable<T> _value;
    Subscription _subscription;
    bool _disposed = false;
};

namespace Core::DataStorage {

/// Every per-player value of the main game.
class UserAttachedData : public Object, public IDisposable {
public:
    explicit UserAttachedData(const IUpdatable<LoginData>& user) : _dialogsStatus(user, "DialogsStatus", {}) {}

    ::UserAttachedData<::DialogsStatus>& DialogsStatus() { return _dialogsStatus; }
    void Dispose() override { _dialogsStatus.Dispose(); }

private:
    ::UserAttachedData<::DialogsStatus> _dialogsStatus;
};

} // namespace Core::DataStorage
