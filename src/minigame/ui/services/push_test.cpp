/*
 * Stores each request as a closure and runs them in order on the first update that finds the
 * service initialized. Requests may therefore come before OnStart.
 */
#include "minigame/ui/services/push_test.h"

#include "engine/platform/sdk/messaging.h"

namespace Emberfold {
namespace {

engine::LocalNotifications& Service() {
    return engine::Sdk<engine::LocalNotifications>();
}

} // namespace

void PushTest::CreateAt(Notification notification, int64_t unixMs) {
    // The closure keeps a copy of the content and the absolute moment, so time spent in the queue
    // does not postpone the notification.
    _actions.emplace_back([content = std::move(notification), unixMs] {
        auto blank = Service().CreateNotification();
        if (!blank) return;
        *blank = {content.Id, content.Title, content.Body, content.SmallIcon, content.LargeIcon, unixMs};
        Service().Schedule(*blank);
    });
}

void PushTest::Create(Notification notification, int delaySeconds) {
    // Widened before multiplying: as an int, the product would overflow beyond 2,147,483 seconds,
    // about 24.8 days.
    CreateAt(std::move(notification), engine::WallClock::UnixMs() + int64_t{delaySeconds} * 1000);
}

void PushTest::Cancel(const Notification& notification) {
    _actions.emplace_back([id = notification.Id] { Service().Cancel(id); });
}

void PushTest::Dismiss(const Notification& notification) {
    _actions.emplace_back([id = notification.Id] { Service().Dismiss(id); });
}

void PushTest::OnStart() {
    if (!Service().IsInitialized()) Service().Initialize({{"Some Id", "SomeName", "SomeDescription"}});
}

void PushTest::OnUpdate() {
    if (_actions.empty() || !Service().IsInitialized()) return;
    // The queue is emptied first, so a request made by a running action waits for the next update
    // and does not disturb this loop.
    for (const auto& action : std::exchange(_actions, {})) {
        // A failing request is logged and dropped, and those after it still run.
        try {
            action();
        } catch (const std::exception& error) {
            Console::Warn(error.what());
        }
    }
}

} // namespace Emberfold
