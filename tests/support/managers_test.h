#pragma once

#include "server/device/device_id.h"
#include "state/account/login_manager.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

/// A running engine with a scripted server and a player who can sign in to it.
class ManagersTest : public EngineTest {
public:
    /// Signs in with a token that is good for an hour.
    void SignIn(int userId = 7);

    /// The message of the exception that the task ends with.
    template <class T>
    std::string FailureOf(Task<T> task) {
        try {
            Await(task);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(no failure)";
    }

    /// Adds the name to `events` whenever the event is raised.
    template <class... Args>
    void Watch(const IEvent<Args...>& event, std::string name) {
        event.Subscribe([this, name] { events.push_back(name); });
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    ScriptedServer server;
    std::shared_ptr<IDeviceId> device = std::make_shared<DeviceId>();
    std::shared_ptr<LoginManager> login =
        std::make_shared<LoginManager>(device, server.exchanger, server.requester, "ad-user");
    std::vector<std::string> events;
};
