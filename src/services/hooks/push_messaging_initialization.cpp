/*
 * Listens to the push service for as long as the component lives, and writes a log line for each
 * token or message.
 */
#include "services/hooks/push_messaging_initialization.h"

#include "foundation/log/log.h"

using engine::PushMessaging;

void PushMessagingInitialization::OnStart() {
    auto& messaging = engine::Sdk<PushMessaging>();
    messaging.tokenReceived.Add(this, &PushMessagingInitialization::OnTokenReceived);
    messaging.messageReceived.Add(this, &PushMessagingInitialization::OnMessageReceived);
    // Requested after the handlers are in place, so that a token which arrives at once is not
    // missed.
    messaging.RequestToken();
}

void PushMessagingInitialization::OnDestroy() {
    auto& messaging = engine::Sdk<PushMessaging>();
    messaging.tokenReceived.Remove(this);
    messaging.messageReceived.Remove(this);
}

// The token's value is deliberately ignored and stays out of the log.
void PushMessagingInitialization::OnTokenReceived(const std::string&) {
    Log<PushMessagingInitialization>::Info("Received a registration token");
}

void PushMessagingInitialization::OnMessageReceived(const PushMessaging::Message& message) {
    Log<PushMessagingInitialization>::Info("Received a new message from: " + message.from);
}
