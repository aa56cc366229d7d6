#pragma once

#include "foundation/prelude.h"
#include "services/analytics/analytics_event.h"

class IDeviceId;
class LoginManager;
namespace Core::Analytics {
class AnalyticsSender;
}

/// Where the main game sends its events, each behind the entries that all of them share. See events.h.
class GameAnalytics : public Object {
public:
    /// The device id may be null.
    GameAnalytics(std::shared_ptr<Core::Analytics::AnalyticsSender> sender, std::shared_ptr<IDeviceId> deviceId);

    /// Events sent before this name no player or world.
    void Construct(std::shared_ptr<LoginManager> login);

    /// Throws, sending nothing, when a parameter's name repeats.
    void Send(const IAnalyticsEvent& event);

private:
    INJECT(Construct);

    std::shared_ptr<Core::Analytics::AnalyticsSender> _sender;
    std::shared_ptr<IDeviceId> _deviceId;
    std::shared_ptr<LoginManager> _login;
};
