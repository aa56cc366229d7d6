#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace Core::Ads::MediationStack {

/// A mailbox for one value from another thread. A value that has not been taken is overwritten.
template <class T>
class ThreadBridge {
public:
    void Set(T value) {
        const std::lock_guard lock(_mutex);
        _data = std::move(value);
    }

    /// Takes the value, if there is one.
    std::optional<T> Get() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_data, std::nullopt);
    }

private:
    std::mutex _mutex;
    std::optional<T> _data;
};

} // namespace Core::Ads::MediationStack
