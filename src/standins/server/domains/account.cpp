/*
 * Answers the account requests: signing in by device, token or PIN, binding an email, signing out,
 * removal and profile changes, with a few time and test requests. Each sign-in route works out a
 * holder and ends in SignIn, which puts it into call.session and issues a token; the dispatcher
 * then makes that session the connection's own. Refusals are thrown, which abandons the
 * transaction around the handler, while PINs and counters in memory keep their changes.
 * AddAccountRoutes gives each handler its name and its access, which decides who may call it and
 * whether its reply is stored.
 */
#include "foundation/utility/string_extentions.h"
#include "standins/server/domains/domains.h"
#include "state/account/login_messages.h"
#include "state/account/pin_request_manager.h"
#include "state/account/server_time_mamager.h"
#include "state/connection/event_test_manager.h"

namespace standins {
namespace {

constexpr size_t kMostEmailBytes = 254;
constexpr size_t kLeastNameLength = 3, kMostNameLength = 20;
constexpr int kMostTestNotices = 10'000;

// Covers the codes below 0x20, then 0x7f to 0x9f. The no-break space, 0xa0, is the first one above
// them that passes.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

std::string CheckedEmail(std::string_view text) {
    // Addresses are stored and compared in this trimmed, lower-case form. OwnerOf compares
    // exactly, so skipping this step would let one address be bound twice in different case.
    const std::string email = engine::ToLower(engine::Trim(text));
    const bool oneWord =
        std::ranges::none_of(engine::DecodeUtf8(email), [](auto c) { return c == U' ' || IsControl(c); });
    Require(StringExtentions::IsEmail(email) && oneWord && email.size() <= kMostEmailBytes, ERR_BAD_EMAIL);
    return email;
}

// Null when no account has the address.
const Player* OwnerOf(const Realm& realm, const std::string& email) {
    return realm.players.FindIf([&](const Player& player) { return player.email == email; });
}

Credentials::Holder DeviceOf(Call& call, const std::string& deviceId) {
    Require(!deviceId.empty(), ERR_BAD_REQUEST);
    return call.realm.credentials.OfDevice(deviceId);
}

/// A sign-in with a token renews it.
UserInfo SignIn(Call& call, const Credentials::Holder& holder, std::optional<std::string> renewed = std::nullopt) {
    // Comes first because IssueToken reads the user and device from the session, and writes the
    // new token's hash back into it for later checks on the connection.
    call.session = holder;
    GiveReturnGift(call.realm, call.Me());
    // Taken after the gift, so that the answer shows the account as the gift left it.
    UserInfo info = InfoOf(call.Me());
    info.authToken = call.realm.credentials.IssueToken(call.session, call.realm.Now(), std::move(renewed));
    info.authTokenExpires = call.realm.Now() + Credentials::kTokenLifeMs;
    return info;
}

UserInfo SignInDeviceId(Call& call, const LoginManager::SignInDeviceIdRequest& request) {
    Credentials::Holder holder = DeviceOf(call, request.deviceId);
    // An unknown device founds a guest account; a known one skips this block and signs in to the
    // account it has.
    if (holder.userId == 0) {
        Credentials& credentials = call.realm.credentials;
        Require(!credentials.newAccounts.Full(call.address, call.realm.Now()), ERR_TOO_MANY_ACCOUNTS);
        // This count is in memory, so it stays even if the rest of the request fails and is
        // undone.
        credentials.newAccounts.Add(call.address, call.realm.Now());
        const Player& player = NewPlayer(call.realm);
        Grant(call.realm, player, call.realm.world.rules.startingStock);
        // The holder already carries the device's hash from DeviceOf and lacked only the user, so
        // it can now be linked.
        holder.userId = player.userId;
        call.realm.credentials.LinkDevice(holder);
    }
    return SignIn(call, holder);
}

UserInfo SignInToken(Call& call, const LoginManager::SignInTokenRequest& request) {
    const auto holder = call.realm.credentials.OfToken(request.authToken, call.realm.Now());
    Require(holder.has_value(), ERR_BAD_TOKEN);
    // The old hash is passed on its own, because IssueToken overwrites the one in the session with
    // the new token's.
    return SignIn(call, *holder, holder->tokenHash);
}

void RequestPinCode(Call& call, const PinRequest& request) {
    const Player& owner = Found(OwnerOf(call.realm, CheckedEmail(request.email)), ERR_EMAIL_UNKNOWN);
    call.realm.credentials.MailPin(owner.userId, owner.email, call.realm.Now());
}

UserInfo SignInPinCode(Call& call, const LoginManager::SignInPinRequest& request) {
    const Player& owner = Found(OwnerOf(call.realm, CheckedEmail(request.email)), ERR_EMAIL_UNKNOWN);
    // Checked before the PIN is redeemed, so a request without a device id doesn't use up an
    // attempt.
    const Credentials::Holder device = DeviceOf(call, request.deviceId);
    // The token hash stays empty until SignIn issues one.
    const Credentials::Holder holder{owner.userId, device.deviceHash};
    call.realm.credentials.RedeemPin(owner.userId, owner.email, request.pin, call.realm.Now());
    // A device that holds a guest's town stays the way back into it.
    if (device.userId == 0) call.realm.credentials.LinkDevice(holder);
    return SignIn(call, holder);
}

// Used both when the code is requested and when it is redeemed, because another account may bind
// the address in between.
std::string BindableEmail(Call& call, std::string_view text) {
    const std::string email = CheckedEmail(text);
    Require(call.Me().email.empty(), ERR_EMAIL_ALREADY_BOUND);
    Require(!OwnerOf(call.realm, email), ERR_EMAIL_TAKEN);
    return email;
}

void RequestBindEmailCode(Call& call, const PinRequest& request) {
    call.realm.credentials.MailPin(call.Me().userId, BindableEmail(call, request.email), call.realm.Now());
}

void BindEmail(Call& call, const LoginManager::BindRequest& request) {
    const std::string email = BindableEmail(call, request.email);
    // The PIN is looked up by account and address together, so a code sent to another address, or
    // for another account, doesn't fit here.
    call.realm.credentials.RedeemPin(call.Me().userId, email, request.pin, call.realm.Now());
    call.EditMe().email = email;
}

void SignOut(Call& call) {
    // Ends this account's tokens on this device, the one in use included. Its sessions on other
    // devices go on.
    call.realm.credentials.RevokeTokens(call.session);
    // A guest's device is the only way back into the account.
    if (!call.Me().email.empty()) call.realm.credentials.UnlinkDevice(call.session);
    call.session = {};
}

void RemoveAccount(Call& call) {
    Realm& realm = call.realm;
    // A copy, because the player it comes from is erased below while the later steps still need
    // the id.
    const int userId = call.Me().userId;
    // Needs the player, so it has to run before the player is erased.
    Unsettle(realm, call.Me());
    realm.buildings.EraseIf([&](const Building& building) { return building.ownerId == userId; });
    realm.players.EraseIf([&](const Player& player) { return player.userId == userId; });
    realm.database.Run("DELETE FROM dragons_saves WHERE user = ?", {userId});
    realm.credentials.Forget(userId);
    // Leaves the connection with nobody, which also makes the dispatcher drop its remembered
    // sign-ins for the account.
    call.session = {};
}

void SaveProfile(Call& call, const LoginManager::ChangeNickRequest& request) {
    const std::u32string letters = engine::DecodeUtf8(engine::Trim(request.nickname));
    // Counts characters and not bytes, after trimming: "Zoë" has 3 and passes though it takes 4
    // bytes, while "  Al  " comes down to 2 and is refused.
    Require(letters.size() >= kLeastNameLength && letters.size() <= kMostNameLength, ERR_BAD_NICKNAME);
    Require(std::ranges::none_of(letters, IsControl), ERR_BAD_NICKNAME);
    const std::string name = engine::EncodeUtf8(letters);
    const auto hasName = [&](const Player& other) {
        // The player's own name doesn't count as taken, so changing just its case works, although
        // names are compared without regard to case.
        return other.userId != call.session.userId && engine::EqualIgnoringCase(other.nickname, name);
    };
    Require(!call.realm.players.FindIf(hasName), ERR_NICKNAME_TAKEN);
    call.EditMe().nickname = name;
}

void SetAvatar(Call& call, const LoginManager::ChangeAvatarRequest& request) {
    Require(call.Me().person.avatars.Contains(request.avatarId), ERR_NOT_FOUND);
    call.EditMe().person.avatars.id = request.avatarId;
}

void SetAdUserId(Call& call, const LoginManager::SetAdIdRequest& request) {
    Require(!request.adUserId.empty(), ERR_BAD_REQUEST);
    // An ad id that another account had moves to this one, as SetAdUser replaces its row.
    call.realm.credentials.SetAdUser(request.adUserId, call.Me().userId);
}

UserInfo GetUserInfo(Call& call) {
    return InfoOf(call.Me());
}

void Ping(Call&) {}

Core::Managers::Version GetVersion(Call& call) {
    return {call.realm.protocolVersion};
}

ServerTimeMamager::Response GetTimeData(Call& call, const ServerTimeMamager::Request& request) {
    // The client's own time goes back unchanged beside the server's.
    return {call.realm.Now(), request.clientTime};
}

void SendTestNotices(Call& call, const LoginManager::NoticeTestRequest& request) {
    Require(request.amount >= 0 && request.amount <= kMostTestNotices, ERR_BAD_REQUEST);
    // The notices are collected as pushes and go out before the reply, once the transaction is
    // done.
    for (int sent = 0; sent < request.amount; ++sent) call.realm.Tell(call.session.userId, "noticeTestNotice", Json());
}

void SendDebugNotice(Call& call) {
    call.realm.Tell(call.session.userId, "noticeDebugNotice", EventResponse{call.Me().userId, call.Me().nickname});
}

} // namespace

Player& NewPlayer(Realm& realm) {
    Player player{.userId = realm.NewId(), .lastGift = realm.Now()};
    player.nickname = Format("Settler {0}", player.userId);
    // Sets one bit for each avatar from the lowest up: 5 avatars give (1 << 5) - 1 = 31, which is
    // bits 0 to 4. The number must stay below 32, because shifting a 32-bit value by its full
    // width is undefined.
    player.person.avatars.mask.push_back(static_cast<int>((1u << realm.world.rules.avatars) - 1));
    player.person.borders.mask.push_back(1);
    return realm.players.Add(std::move(player));
}

// Leaves the token fields unset; SignIn fills them in for the answers that carry a token.
UserInfo InfoOf(const Player& player) {
    return {.userId = player.userId,
            .nickname = player.nickname,
            .email = player.email,
            .emailApproved = !player.email.empty(),
            .removable = true,
            .regionId = player.regionId,
            .wallet = player.wallet,
            .person = player.person};
}

void AddAccountRoutes(Routes& routes) {
    routes.Add("ping", Access::Open, Ping);
    routes.Add("version", Access::Open, GetVersion);
    // Open, since whoever asks has no session yet. No reply is stored for it, so repeating the
    // request mails a new PIN and counts against the address again.
    routes.Add("requestPinCode", Access::Open, RequestPinCode);
    routes.Add("signInDeviceId", Access::SignIn, SignInDeviceId);
    routes.Add("signInToken", Access::SignIn, SignInToken);
    routes.Add("signInPinCode", Access::SignIn, SignInPinCode);
    routes.Add("getUserInfo", Access::Read, GetUserInfo);
    routes.Add("getTimeData", Access::Read, GetTimeData);
    // As an action, a repeat with the same id gets the stored reply and mails no second PIN.
    routes.Add("requestBindEmailCode", Access::Action, RequestBindEmailCode);
    routes.Add("bindEmail", Access::Action, BindEmail);
    routes.Add("signOut", Access::Action, SignOut);
    routes.Add("removeAccount", Access::Action, RemoveAccount);
    routes.Add("saveProfile", Access::Action, SaveProfile);
    routes.Add("setAvatar", Access::Action, SetAvatar);
    routes.Add("setAdUserId", Access::Action, SetAdUserId);
    // Refused with ERR_CHEATS_OFF unless the dispatcher was made with cheats on.
    routes.Add("_debugNoticeMassiveTest", Access::Cheat, SendTestNotices);
    routes.Add("_debugCreateNotice", Access::Cheat, SendDebugNotice);
}

} // namespace standins
