#pragma once

#include "engine/platform/sdk/messaging.h"
#include "engine/prelude.h"

/// Logs what the push service delivers. The game does nothing else with it.
class PushMessagingInitialization : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessaging::Message& message);
};
