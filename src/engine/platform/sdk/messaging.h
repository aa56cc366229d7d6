#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/platform/sdk/sdk.h"

namespace engine {

/// Messages that a server pushes to this device. Both signals are raised on the main thread.
class PushMessaging : public Object {
public:
    struct Message {
        std::string from;
        std::string body;
    };

    Signal<const std::string&> tokenReceived;
    Signal<const Message&> messageReceived;

    /// The token follows, to whoever listens by then.
    virtual void RequestToken() {}
};

/// Reminders that the device shows while the game is not in front.
class LocalNotifications : public Object {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    struct Notification {
        std::optional<int> id;
        std::string title;
        std::string body;
        std::string smallIcon;
        std::string largeIcon;
        /// By the wall clock; without one it is due at once.
        std::optional<int64_t> deliveryUnixMs;
    };

    bool IsInitialized() const { return _initialized; }
    virtual void Initialize(const std::vector<Channel>&) { _initialized = true; }
    /// A blank to fill in and schedule; none where the device shows no notifications.
    virtual std::optional<Notification> CreateNotification() { return std::nullopt; }
    virtual void Schedule(const Notification&) {}
    /// Withdraws one that is still to come.
    virtual void Cancel(int /*id*/) {}
    /// Removes one that is being shown.
    virtual void Dismiss(int /*id*/) {}

private:
    bool _initialized = false;
};

/// The consent prompt of the platform that has one. By itself it refuses.
class AppTracking : public Object {
public:
    virtual Task<bool> RequestAuthorization() { co_return false; }
};

} // namespace engine
