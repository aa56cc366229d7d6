#pragma once

#include <deque>

#include "minigame/model/common/singleton.h"

namespace Emberfold {

/// What a local notification says.
struct Notification {
    std::string Title, Body, SmallIcon, LargeIcon;
    /// A later one with the same id replaces, cancels or dismisses it.
    int Id = 0;
};
using INotification = Notification;
using FixedNotification = Notification;

/// Queues requests for local notifications until the device's service is ready for them.
class PushTest final : public Singleton<PushTest> {
public:
    /// At a moment of the wall clock.
    void CreateAt(Notification notification, int64_t unixMs);
    void Create(Notification notification, int delaySeconds);
    void Cancel(const Notification& notification);
    void Dismiss(const Notification& notification);

private:
    void OnStart() override;
    void OnUpdate() override;

    std::deque<std::function<void()>> _actions;
};

} // namespace Emberfold
