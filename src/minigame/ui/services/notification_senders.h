#pragma once

#include "minigame/ui/services/push_test.h"

namespace Emberfold {

class AutoEggSpawner;

/// Schedules a reminder when the player leaves the app, and withdraws it on their return.
class NotificationSender : public Component {
public:
    FixedNotification _notification;

private:
    void OnApplicationFocus(bool focused) final;
    /// Empty when there is nothing to remind of.
    virtual std::optional<int> DelaySeconds() const = 0;
};

class NoActivityNotificationSender final : public NotificationSender {
public:
    int _hoursDelay = 23;

private:
    std::optional<int> DelaySeconds() const override { return _hoursDelay * 3600; }
};

/// Due when free eggs have filled the dragon limit.
class AutoEggSpawnerNotificationSender final : public NotificationSender {
public:
    Ref<AutoEggSpawner> _autoEggSpawner;

private:
    std::optional<int> DelaySeconds() const override;
};

} // namespace Emberfold
