#pragma once

#include "server/records/wallet.h"
#include "state/account/expiring_token.h"
#include "state/account/login_data.h"
#include "state/manager_base.h"

class IDeviceId;
struct UserInfo;

namespace Core::Managers {

/// The server's protocol version, as "major.minor".
struct Version {
    std::optional<std::string> version;
    JSON_FIELDS(Version, version)
};

} // namespace Core::Managers

/// The player's session, account and wallet.
class LoginManager : public ManagerBase {
public:
    struct SignInDeviceIdRequest;
    struct SignInTokenRequest;
    struct SignInPinRequest;
    struct BindRequest;
    struct SetAdIdRequest;
    struct ChangeNickRequest;
    struct ChangeAvatarRequest;
    struct NoticeTestRequest;
    struct ChangeWalletResponse;

    LoginManager(std::shared_ptr<IDeviceId> deviceId, std::shared_ptr<ITypedExchanger> exchanger,
                 std::shared_ptr<ITypedRequester> requester, std::string adUserId);

    const IDeviceId& DeviceId() const { return *_deviceId; }
    // A sign-in publishes these three in this order.
    const IUpdatable<LoginData>& Login() const { return _login; }
    const IUpdatable<ExpiringToken>& Token() const { return _token; }
    const IUpdatable<::Wallet>& Wallet() const { return _wallet; }

    const IEvent<>& EmailBinded() const { return _emailBinded; }
    const IEvent<>& SignedOut() const { return _signedOut; }
    const IEvent<>& TokenForgoted() const { return _tokenForgoted; }
    const IEvent<>& TestNotice() const { return _testNotice; }

    /// The text is absent when the request failed.
    Task<Core::Managers::Version> CheckVersion();

    // A sign-in that fails publishes the empty player, token and wallet.
    Task<std::optional<Error>> SignInDeviceId();
    Task<std::optional<Error>> SignInToken(std::string token);
    /// The same on a link that has just opened, or to renew the session: one try, on that link only, since a link that
    /// comes next signs in for itself, and a sign-in of an earlier link that reached the server on a later one would
    /// replace the session there.
    Task<std::optional<Error>> SignInAgain(std::string token);
    Task<std::optional<Error>> SignInPin(std::string email, std::string pin);
    Task<> SignOut();
    void ForgetToken();
    /// Who signed in aside, and the session that renews the one given.
    struct Aside {
        int userId = 0;
        ExpiringToken session;
    };
    /// Signs in by token on a link of its own, and publishes nothing here: for an errand of a user who is not the one
    /// playing. The reply's user and session, or the error.
    static Task<Response<Aside>> SignInAside(std::shared_ptr<ITypedRequester> link, std::string token);

    /// Reads the player and the wallet again; the token stays.
    Task<> UpdateInfo();
    Task<std::optional<Error>> BindEmail(std::string email, std::string pin);
    Task<std::optional<Error>> RemoveAccount();
    // These two tell whether the server did it.
    Task<bool> ChangeName(std::string name);
    Task<bool> ChangeAvatar(int avatarId);
    void ForceRegionSettle(int regionId);

    // For the debug menu.
    void AddMoney(int count, CurrencyType currency);
    Task<> TestNotices(int amount);

private:
    Task<std::optional<Error>> SignIn(Action action, Json request);
    void Update(const UserInfo& info, bool updateToken);
    void Republish(const std::function<void(LoginData&)>& change);
    void OnWalletChanged(const ChangeWalletResponse& notice);

    std::shared_ptr<IDeviceId> _deviceId;
    std::string _adUserId;
    /// Sign-ins by the order in which they were started: the last started, and the last whose answer was published.
    int64_t _signInsStarted = 0, _signInPublished = 0;
    Updatable<LoginData> _login;
    Updatable<ExpiringToken> _token;
    Updatable<::Wallet> _wallet;
    Event<> _emailBinded;
    Event<> _signedOut;
    Event<> _tokenForgoted;
    Event<> _testNotice;
};
