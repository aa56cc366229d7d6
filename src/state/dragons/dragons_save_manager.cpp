/*
 * Reads and writes a player's save on the server, counts the levels reached and works out whether
 * a prize can be claimed. SetLevel stores the level and an unsent count on the device; SendLevels
 * delivers the counts, and SendLevel drops each one that the server has answered. CanClaim weighs
 * the stored record against the last status, which has the say only when Decisive accepts it.
 * Stored lists can change during an await, so they are read afresh after it.
 */
#include "state/dragons/dragons_save_manager.h"

#include "engine/core/random.h"
#include "foundation/timing/time_utils.h"
#include "server/transport/connection.h"

namespace {

constexpr auto kCountLevel = ManagerBase::Action::Once("incDragonsLevelsCounter");
constexpr std::string_view kRead = "getDragonsData";
constexpr std::string_view kWrite = "setDragonsData";

} // namespace

namespace {

ManagerBase::Action Sent(std::string_view label, DragonsSaveManager::Patience patience) {
    return {label, patience == DragonsSaveManager::Patience::Repeatable};
}

} // namespace

void DragonsSaveManager::Construct(std::shared_ptr<IConnection> connection) {
    _connection = std::move(connection);
    _connection->Connected().Add(this, [this] { _connected = true; });
    _connection->Disconnected().Add(this, [this] { _connected = false; });
}

// The handlers capture this, so they must leave the connection before the manager goes.
void DragonsSaveManager::OnDisposing() {
    if (!_connection) return;
    _connection->Connected().Remove(this);
    _connection->Disconnected().Remove(this);
}

bool DragonsSaveManager::Reachable() const {
    // A link that stands but still demands more than ordinary priority would not take the requests
    // made here.
    return !_connection || (_connected && _connection->MinimumPriority() <= IConnection::kOrdinaryPriority);
}

Task<std::optional<DragonsSaveManager::Save>> DragonsSaveManager::Get(int userId, Patience patience) {
    // The user id serves only to pick the counts to send; the read itself carries none and does
    // not wait for them.
    SendLevels(userId).Detach();
    const auto reply = co_await Send<Response>(Sent(kRead, patience));
    co_return reply.Success ? std::optional(reply.Result.data) : std::nullopt;
}

Task<bool> DragonsSaveManager::Set(int userId, int64_t timestamp, Save::Sections fields, Patience patience) {
    const Request request{{userId, timestamp, std::move(fields)}};
    const auto reply = co_await Send(Sent(kWrite, patience), request);
    co_return reply.Success;
}

// Taking the link by value keeps it alive while the answer is awaited.
Task<std::optional<DragonsSaveManager::Save>> DragonsSaveManager::Read(std::shared_ptr<ITypedRequester> link) {
    const auto reply = co_await link->Send<Response>(kRead, {}, IConnection::kOrdinaryPriority, false);
    co_return reply.Success ? std::optional(reply.Result.data) : std::nullopt;
}

Task<bool> DragonsSaveManager::Write(std::shared_ptr<ITypedRequester> link, int userId, int64_t timestamp,
                                     Save::Sections fields) {
    const Request request{{userId, timestamp, std::move(fields)}};
    const auto reply = co_await link->Send(kWrite, ToJson(request), IConnection::kOrdinaryPriority, false);
    co_return reply.Success;
}

void DragonsSaveManager::SetLevel(int userId, int level, std::string countId) {
    // The new record has Claimed false, so a fresh level opens the way to a prize again.
    Keep({.UserId = userId, .Level = level}, true);
    ++_levelsSet;
    // The held status was read before this count, so it may no longer decide for this user.
    if (_status.Exists() && _status.Current().UserId == userId) _statusCounted = false;
    if (countId.empty()) countId = engine::NewGuid();
    std::vector<UnsentLevel> unsent = _unsentLevels.Value();
    // An id already waiting is not added twice.
    if (std::ranges::find(unsent, countId, &UnsentLevel::Id) == unsent.end()) unsent.push_back({userId, countId});
    _unsentLevels.SetValue(std::move(unsent));
    SendLevels(userId).Detach();
}

Task<> DragonsSaveManager::SendLevels(int userId, std::shared_ptr<ITypedRequester> link) {
    std::vector<Task<>> sendings;
    // A copy: a count answered at once changes the list.
    const std::vector<UnsentLevel> unsent = _unsentLevels.Value();
    for (const UnsentLevel& level : unsent) {
        if (level.UserId != userId) continue;
        // A count already on its way is joined, not sent again, even when this call names another
        // link.
        if (const auto sending = _sending.find(level.Id); sending != _sending.end()) {
            sendings.push_back(sending->second);
            continue;
        }
        Task<> sending = SendLevel(level.Id, link);
        // A sending that finished at once has already run its erase in SendLevel; storing it now
        // would leave an entry that blocks every later sending of this id.
        if (!sending.IsDone()) _sending.insert_or_assign(level.Id, sending);
        sendings.push_back(std::move(sending));
    }
    // All the sendings are under way by now, so waiting for them in turn does not put them in a
    // queue.
    for (const Task<>& sending : sendings) co_await sending;
}

Task<> DragonsSaveManager::SendLevel(std::string id, std::shared_ptr<ITypedRequester> link) {
    ITypedRequester& requester = link ? *link : Requester();
    const auto reply = co_await requester.Send(Message{std::string(kCountLevel.label), id}, kCountLevel.priority,
                                               kCountLevel.repeatable);
    // Comes before the check below, so that a count left unanswered can be sent again.
    _sending.erase(id);
    // Without the server's answer the count may or may not have been made, so the same id goes again.
    if (!reply.Success && (reply.TimedOut() || reply.Error->code == Error::ClientDisposedCode)) co_return;
    // Any other error is an answer too and drops the count. The list is read only now, because
    // counts may have been added or dropped during the wait.
    std::vector<UnsentLevel> unsent = _unsentLevels.Value();
    std::erase_if(unsent, [&](const UnsentLevel& sent) { return sent.Id == id; });
    _unsentLevels.SetValue(std::move(unsent));
}

bool DragonsSaveManager::HasUnsentLevels(int userId) const {
    return std::ranges::find(_unsentLevels.Value(), userId, &UnsentLevel::UserId) != _unsentLevels.Value().end();
}

// The user's own entry wins over the device record, which may be older.
std::optional<DragonsSaveManager::ClaimData> DragonsSaveManager::Reached(int userId) const {
    const std::vector<ClaimData>& claims = _claims.Value();
    if (const auto own = std::ranges::find(claims, userId, &ClaimData::UserId); own != claims.end()) return *own;
    if (const ClaimData& last = _claimData.Value(); last.UserId == userId) return last;
    return std::nullopt;
}

// Each user has one entry in the list. If the device record is user 7's and the list is empty,
// keeping user 9 with last false stores entries for both and leaves the device record with 7.
void DragonsSaveManager::Keep(const ClaimData& reached, bool last) {
    std::vector<ClaimData> claims = _claims.Value();
    const ClaimData device = _claimData.Value();
    // The one record of an older device joins the users' records before anything is written over it.
    if (device.UserId != 0 && std::ranges::find(claims, device.UserId, &ClaimData::UserId) == claims.end())
        claims.push_back(device);
    std::erase_if(claims, [&](const ClaimData& held) { return held.UserId == reached.UserId; });
    claims.push_back(reached);
    _claims.SetValue(std::move(claims));
    if (last || device.UserId == reached.UserId) _claimData.SetValue(reached);
}

int DragonsSaveManager::CurrentLevel(int userId) const {
    return Reached(userId).value_or(ClaimData{}).Level;
}

const DragonsSaveManager::RewardStatus* DragonsSaveManager::Decisive(int userId) const {
    if (!_status.Exists() || !_statusCounted) return nullptr;
    const RewardStatus& heard = _status.Current();
    // Asked for while resting, a status says nothing of the castles counted since the last prize.
    if (heard.UserId != userId || (!heard.IsReady && heard.NextClaim > _statusAskedMs)) return nullptr;
    return &heard;
}

bool DragonsSaveManager::CanClaim(int userId, int lastClaimedLevel) const {
    const std::optional<ClaimData> reached = Reached(userId);
    if (!reached || reached->Level < MinRewardLevel) return false;
    if (const RewardStatus* heard = Decisive(userId)) return heard->IsReady;
    // Without a deciding status, level 6 after a last claim at 6 depends on Claimed, while level 4
    // is below that claim and counts as newly reached.
    return reached->Level < lastClaimedLevel || !reached->Claimed;
}

Task<bool> DragonsSaveManager::Claim(int userId) {
    // The prize rests on the counts, so they are given the chance to arrive before the claim.
    co_await SendLevels(userId);
    const auto reply = co_await Send(Action::Once("claimDragonsPrize"));
    if (std::optional<ClaimData> reached = Reached(userId); reply.Success && reached) {
        reached->Claimed = true;
        Keep(*reached, false);
    }
    // Asked even after a failure, since an unanswered claim may have gone through.
    co_await UpdateStatus();
    co_return reply.Success;
}

Task<DragonsSaveManager::RewardStatus> DragonsSaveManager::UpdateStatus() {
    // Taken before sending, so the time never lies after the moment the server read the status.
    const int64_t asked = TimeUtils::UnixNowMs();
    const int levelsSet = _levelsSet;
    // The status's user is known only from the answer, so the whole list is kept for the
    // comparison below.
    const std::vector<UnsentLevel> unsent = _unsentLevels.Value();
    const auto reply = co_await Send<RewardStatus>(Action::Repeatable("getDragonsClaimStatus"));
    if (!reply.Success) co_return reply.Result;
    const int userId = reply.Result.UserId;
    // A count still on its way may reach the server after the status was read there.
    const bool counted = levelsSet == _levelsSet &&
                         std::ranges::find(unsent, userId, &UnsentLevel::UserId) == unsent.end() &&
                         !HasUnsentLevels(userId);
    // Both values are set before Update, so that a listener calling CanClaim judges the new status
    // by its own time and count.
    _statusAskedMs = asked;
    _statusCounted = counted;
    _status.Update(reply.Result);
    if (!counted) UpdateStatusOnceCounted(userId).Detach();
    co_return reply.Result;
}

Task<> DragonsSaveManager::UpdateStatusOnceCounted(int userId) {
    // UpdateStatus may start this method again; the check below ends the round while counts remain
    // unanswered.
    co_await SendLevels(userId);
    // Without an answer the counts wait for the next read; the status held does not decide meanwhile.
    if (HasUnsentLevels(userId) || !_status.Exists() || _status.Current().UserId != userId) co_return;
    co_await UpdateStatus();
}
