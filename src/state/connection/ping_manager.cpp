/*
 * Sends a repeatable ping that may go before sign-in.
 */
#include "state/connection/ping_manager.h"

Task<> PingManager::Ping() {
    co_await Send(Action::Repeatable("ping").BeforeSignIn());
}
