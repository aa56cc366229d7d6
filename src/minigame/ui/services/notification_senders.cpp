/*
 * Turns focus changes into requests to PushTest: losing focus asks the derived sender for a delay,
 * and an empty delay schedules nothing.
 */
#include "minigame/ui/services/notification_senders.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/eggs/auto_egg_spawner.h"

namespace Emberfold {

void NotificationSender::OnApplicationFocus(bool focused) {
    const auto push = PushTest::Instance();
    if (!push) return;
    if (focused) {
        // The reminder may still be pending or already on display, so it is both cancelled and
        // dismissed.
        push->Cancel(_notification);
        push->Dismiss(_notification);
    } else if (const auto delay = DelaySeconds()) {
        push->Create(_notification, *delay);
    }
}

std::optional<int> AutoEggSpawnerNotificationSender::DelaySeconds() const {
    const auto time = _autoEggSpawner->GetAllSpawnsTimeLeft();
    return time ? std::optional(MathExtentions::ToSec(*time).ToInt()) : std::nullopt;
}

} // namespace Emberfold
