/*
 * Sends the address under one of two labels, of which only the login one may precede a sign-in.
 */
#include "state/account/pin_request_manager.h"

Task<std::optional<Error>> PinRequestManager::Call(std::string email, PinType type) {
    constexpr auto kLogin = Action::Once("requestPinCode").BeforeSignIn();
    constexpr auto kBind = Action::Once("requestBindEmailCode");
    co_return (co_await Send(type == PinType::Login ? kLogin : kBind, PinRequest{email})).Error;
}
