/*
 * Turns server replies into the published player, token and wallet. The sign-ins of the current
 * player meet in SignIn, which numbers overlapping attempts and passes the answer that counts to
 * Update. Changes of name, avatar or e-mail patch the published player through Republish once the
 * server has agreed, and a timeout is settled by reading the account again. Wallet notices replace
 * the wallet alone.
 */
#include "state/account/login_manager.h"

#include "server/device/device_id.h"
#include "state/account/login_messages.h"

namespace {

using Action = ManagerBase::Action;

constexpr auto kVersionCheck = Action::Repeatable("version").BeforeSignIn();
constexpr auto kSignInDeviceId = Action::Repeatable("signInDeviceId").BeforeSignIn();
constexpr auto kSignInByToken = Action::Repeatable("signInToken").BeforeSignIn();
// The same label as above, so the server sees the same request; only the rule for sending it again
// differs. SignInAgain relies on the single try.
constexpr auto kSignInAgain = Action::Once("signInToken").BeforeSignIn();
constexpr auto kSignInPinCode = Action::Repeatable("signInPinCode").BeforeSignIn();
constexpr auto kSetAdUserId = Action::Repeatable("setAdUserId");
constexpr auto kGetUserInfo = Action::Repeatable("getUserInfo");
constexpr auto kBindEmail = Action::Once("bindEmail");
constexpr auto kSignOut = Action::Repeatable("signOut");
constexpr auto kRemove = Action::Repeatable("removeAccount");
constexpr auto kChangeNick = Action::Repeatable("saveProfile");
constexpr auto kChangeAvatar = Action::Once("setAvatar");
constexpr auto kTestNotices = Action::Once("_debugNoticeMassiveTest");
constexpr std::string_view kAddMoney = "_cheatAddMoney";

} // namespace

LoginManager::LoginManager(std::shared_ptr<IDeviceId> deviceId, std::shared_ptr<ITypedExchanger> exchanger,
                           std::shared_ptr<ITypedRequester> requester, std::string adUserId)
    : ManagerBase(std::move(exchanger), std::move(requester)),
      _deviceId(std::move(deviceId)),
      _adUserId(std::move(adUserId)) {
    // One handler serves two labels: the answer to AddMoney, which does not wait for a reply, and
    // the notice that the server sends of its own accord.
    AddSub(Exchanger().AddListener<ChangeWalletResponse>(kAddMoney, this, &LoginManager::OnWalletChanged));
    AddSub(Exchanger().AddListener<ChangeWalletResponse>("noticeWalletChanged", this, &LoginManager::OnWalletChanged));
    AddSub(Exchanger().AddListener("noticeTestNotice", this, [this] { _testNotice.Emit(); }));
}

Task<Core::Managers::Version> LoginManager::CheckVersion() {
    co_return (co_await Send<Core::Managers::Version>(kVersionCheck)).Result;
}

Task<std::optional<Error>> LoginManager::SignInDeviceId() {
    return SignIn(kSignInDeviceId, ToJson(SignInDeviceIdRequest{_deviceId->Value()}));
}

Task<std::optional<Error>> LoginManager::SignInToken(std::string token) {
    return SignIn(kSignInByToken, ToJson(SignInTokenRequest{std::move(token)}));
}

Task<std::optional<Error>> LoginManager::SignInAgain(std::string token) {
    return SignIn(kSignInAgain, ToJson(SignInTokenRequest{std::move(token)}));
}

Task<std::optional<Error>> LoginManager::SignInPin(std::string email, std::string pin) {
    return SignIn(kSignInPinCode, ToJson(SignInPinRequest{std::move(email), std::move(pin), _deviceId->Value()}));
}

Task<std::optional<Error>> LoginManager::SignIn(Action action, Json request) {
    // Numbered before the wait, so the order is that of starting, not of answering. With 1 and 2
    // under way, if 2 answers first, _signInPublished becomes 2 and 1 later leaves at 1 < 2
    // without publishing. If 1 answers first, 1 < 0 is false, so it is published, and 2 then
    // replaces it.
    const int64_t number = ++_signInsStarted;
    const auto reply = co_await Send<UserInfo>(action, request);
    // Answered after a sign-in that was started later, as one sent again over a link that came back is, it tells of
    // the server as it was, or of a session already replaced.
    if (number < _signInPublished) co_return reply.Error;
    // One that never went tells nothing of the session.
    if (reply.NotSent()) co_return reply.Error;
    _signInPublished = number;
    Update(reply.Result, /*updateToken=*/true);
    // Sent only once signed in, as this action is not marked BeforeSignIn. Its own reply is
    // ignored: the caller gets the outcome of the sign-in.
    if (reply.Success) co_await Send(kSetAdUserId, SetAdIdRequest{_adUserId});
    co_return reply.Error;
}

Task<Response<LoginManager::Aside>> LoginManager::SignInAside(std::shared_ptr<ITypedRequester> link,
                                                              std::string token) {
    // Borrows only the label of the action and calls the given link directly, so neither the
    // sign-in numbers nor the published values are touched.
    const auto reply = co_await link->Send<UserInfo>(kSignInByToken.label, ToJson(SignInTokenRequest{std::move(token)}),
                                                     IConnection::kSignInPriority, /*repeatable=*/false);
    Response<Aside> signedIn;
    signedIn.Success = reply.Success;
    signedIn.Error = reply.Error;
    // After a failure the result keeps its defaults: user 0 and a token that has already expired.
    if (reply.Success) signedIn.Result = {reply.Result.userId, {reply.Result.authToken, reply.Result.authTokenExpires}};
    co_return signedIn;
}

Task<> LoginManager::SignOut() {
    co_await Send(kSignOut);
    // Emitted whatever the server answered. The published token stays as it is until ForgetToken
    // or another sign-in replaces it.
    _signedOut.Emit();
}

void LoginManager::ForgetToken() {
    // Cleared before the event, so a listener that reads Token() finds the empty one.
    _token.Update({});
    _tokenForgoted.Emit();
}

Task<> LoginManager::UpdateInfo() {
    const auto reply = co_await Send<UserInfo>(kGetUserInfo);
    // After a failure the values published before stay in place.
    if (reply.Success) Update(reply.Result, /*updateToken=*/false);
}

Task<std::optional<Error>> LoginManager::BindEmail(std::string email, std::string pin) {
    const auto reply = co_await Send(kBindEmail, BindRequest{email, pin});
    if (reply.Success) Republish([&](LoginData& login) { login.Email = email; });
    // A timeout leaves open whether the server did it, so the account is read again and its
    // address decides. Update publishes only an approved address, so a match means that it is
    // linked. If the reading fails too, the comparison is with the address known before.
    if (reply.TimedOut()) co_await UpdateInfo();

    const bool bound = reply.Success || (reply.TimedOut() && _login.Current().Email == email);
    if (!bound) co_return reply.Error;
    _emailBinded.Emit();
    co_return std::nullopt;
}

Task<bool> LoginManager::ChangeName(std::string name) {
    const auto reply = co_await Send(kChangeNick, ChangeNickRequest{name});
    if (reply.Success) Republish([&](LoginData& login) { login.Name = name; });
    // Any other reply is final. After a timeout while renaming "Fox" to "Owl", the account is read
    // again: "Owl" there gives true, "Fox" gives false.
    if (!reply.TimedOut()) co_return reply.Success;
    co_await UpdateInfo();
    co_return _login.Current().Name == name;
}

Task<bool> LoginManager::ChangeAvatar(int avatarId) {
    const auto reply = co_await Send(kChangeAvatar, ChangeAvatarRequest{avatarId});
    if (reply.Success) Republish([&](LoginData& login) { login.Person.avatars.id = avatarId; });
    // Settled in the same way as in ChangeName, by comparing the avatar's id.
    if (!reply.TimedOut()) co_return reply.Success;
    co_await UpdateInfo();
    co_return _login.Current().Person.avatars.id == avatarId;
}

Task<std::optional<Error>> LoginManager::RemoveAccount() {
    co_return (co_await Send(kRemove)).Error;
}

void LoginManager::ForceRegionSettle(int regionId) {
    // Changes only the published player and sends nothing; Bindings calls it when the region
    // catalogue reports a settlement.
    Republish([&](LoginData& login) { login.RegionId = regionId; });
}

void LoginManager::AddMoney(int count, CurrencyType currency) {
    ::Wallet wallet;
    wallet.Set(currency, static_cast<float>(count));
    Exchanger().Send(kAddMoney, wallet, IConnection::kOrdinaryPriority);
}

Task<> LoginManager::TestNotices(int amount) {
    co_await Send(kTestNotices, NoticeTestRequest{amount});
}

void LoginManager::Update(const UserInfo& info, bool updateToken) {
    // An unapproved address becomes empty, so EmailLinked() is false. Region 0 becomes no region
    // at all, while 7 stays 7.
    _login.Update({
        .UserId = info.userId,
        .Name = info.nickname,
        .Email = info.emailApproved ? info.email : "",
        .RegionId = info.regionId != 0 ? std::optional(info.regionId) : std::nullopt,
        .Person = info.person,
        .Removable = info.removable,
    });
    if (updateToken) _token.Update({info.authToken, info.authTokenExpires});
    _wallet.Update(info.wallet);
}

void LoginManager::Republish(const std::function<void(LoginData&)>& change) {
    // Works on a copy and publishes it whole, so subscribers get one update in which the other
    // fields are unchanged.
    LoginData login = _login.Current();
    change(login);
    _login.Update(std::move(login));
}

void LoginManager::OnWalletChanged(const ChangeWalletResponse& notice) {
    _wallet.Update(notice.wallet);
}
