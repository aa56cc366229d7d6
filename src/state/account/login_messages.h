/*
 * Defines the bodies of the messages that LoginManager exchanges with the server. The manager's
 * header only declares them, so code that has to fill or read one needs this header. Member names
 * are passed to JSON_FIELDS and serve as keys, so renaming one changes what goes over the link.
 */
#pragma once

#include "state/account/login_manager.h"

struct UserInfo {
    int userId = 0;
    std::string nickname;
    std::string email;
    bool emailApproved = false;
    // Published only after a sign-in: UpdateInfo receives the same structure but leaves the token
    // alone.
    std::optional<std::string> authToken;
    int64_t authTokenExpires = 0;
    bool removable = false;
    /// 0 while the player lives in none.
    int regionId = 0;
    Wallet wallet;
    Core::Managers::Person person;
    JSON_FIELDS(UserInfo, userId, nickname, email, emailApproved, authToken, authTokenExpires, removable, regionId,
                wallet, person)
};

struct LoginManager::SignInDeviceIdRequest {
    std::string deviceId;
    JSON_FIELDS(SignInDeviceIdRequest, deviceId)
};

struct LoginManager::SignInTokenRequest {
    std::string authToken;
    JSON_FIELDS(SignInTokenRequest, authToken)
};

struct LoginManager::SignInPinRequest {
    std::string email;
    std::string pin;
    std::string deviceId;
    JSON_FIELDS(SignInPinRequest, email, pin, deviceId)
};

struct LoginManager::BindRequest {
    std::string email;
    std::string pin;
    JSON_FIELDS(BindRequest, email, pin)
};

struct LoginManager::SetAdIdRequest {
    std::string adUserId;
    JSON_FIELDS(SetAdIdRequest, adUserId)
};

struct LoginManager::ChangeNickRequest {
    std::string nickname;
    JSON_FIELDS(ChangeNickRequest, nickname)
};

struct LoginManager::ChangeAvatarRequest {
    int avatarId = 0;
    JSON_FIELDS(ChangeAvatarRequest, avatarId)
};

struct LoginManager::NoticeTestRequest {
    int amount = 0;
    JSON_FIELDS(NoticeTestRequest, amount)
};

// Carries the whole wallet, not the difference: OnWalletChanged replaces the published one with
// it.
struct LoginManager::ChangeWalletResponse {
    ::Wallet wallet;
    JSON_FIELDS(ChangeWalletResponse, wallet)
};
