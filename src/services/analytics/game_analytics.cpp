/*
 * Adds to each event the parameters common to all of them and passes the result to
 * AnalyticsSender, which logs and distributes it. The common ones go into the map first and the
 * event's own follow. Values are read afresh on every call, so an event shows the player and
 * region current when it is sent.
 */
#include "services/analytics/game_analytics.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "foundation/timing/time_utils.h"
#include "foundation/utility/language_extentions.h"
#include "server/device/device_id.h"
#include "services/analytics/analytics_sender.h"
#include "state/account/login_manager.h"

GameAnalytics::GameAnalytics(std::shared_ptr<Core::Analytics::AnalyticsSender> sender,
                             std::shared_ptr<IDeviceId> deviceId)
    : _sender(std::move(sender)), _deviceId(std::move(deviceId)) {}

// Until this is called, events go out with a null player and world.
void GameAnalytics::Construct(std::shared_ptr<LoginManager> login) {
    _login = std::move(login);
}

void GameAnalytics::Send(const IAnalyticsEvent& event) {
    Core::Analytics::ParameterMap parameters{
        {"eventId", event.Name()},
        {"eventVersion", event.Version()},
        {"gameVersionClient", engine::Application::Version()},
        {"time", TimeUtils::UnixNowMs()},
        {"deviceId", _deviceId ? _deviceId->Value() : Json()},
        {"platform", ToText(engine::Device::CurrentPlatform())},
        {"playerId", _login ? _login->Login().Current().UserId : Json()},
        {"region", LanguageExtentions::ToCountryCode(engine::Device::Language())},
        {"wolrdId", _login ? ToJson(_login->Login().Current().RegionId) : Json()},
    };
    if (event.ContainsData()) {
        // GetData returns a copy, so its values can be moved out. An event parameter named like a
        // common one, say "time", makes AddParameter throw, and the event is not sent.
        for (auto& [name, value] : event.GetData()) Core::Analytics::AddParameter(parameters, name, std::move(value));
    }
    _sender->Send(event.Name(), parameters);
}
