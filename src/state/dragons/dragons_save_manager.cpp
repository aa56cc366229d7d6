#include "state/dragons/dragons_save_manager.h"

#include "engine/core/random.h"
#include "foundation/timing/time_utils.h"
#include "server/transport/connection.h"

namespace {

constexpr auto kCountLevel = ManagerBase::Action::Once("incDragonsLevelsCounter");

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

void DragonsSaveManager::OnDisposing() {
    if (!_connection) return;
    _connection->Connected().Remove(this);
    _connection->Disconnected().Remove(this);
}

bool DragonsSaveManager::Reachable() const {
    return !_connection || (_connected && _connection->MinimumPriority() <= IConnection::kOrdinaryPriority);
}

Task<std::optional<DragonsSaveManager::Save>> DragonsSaveManager::Get(int userId, Patience patience) {
    SendLevels(userId).Detach();
    const auto reply = co_await Send<Response>(Sent("getDragonsData", patience));
    co_return reply.Success ? std::optional(reply.Result.data) : std::nullopt;
}

Task<bool> DragonsSaveManager::Set(int userId, int64_t timestamp, Save::Sections fields, Patience patience) {
    const Request request{{userId, timestamp, std::move(fields)}};
    const auto reply = co_await Send(Sent("setDragonsData", patience), request);
    co_return reply.Success;
}

void DragonsSaveManager::SetLevel(int userId, int level, std::string countId) {
    _claimData.SetValue({.UserId = userId, .Level = level});
    if (countId.empty()) countId = engine::NewGuid();
    std::vector<UnsentLevel> unsent = _unsentLevels.Value();
    if (std::ranges::find(unsent, countId, &UnsentLevel::Id) == unsent.end()) unsent.push_back({userId, countId});
    _unsentLevels.SetValue(std::move(unsent));
    SendLevels(userId).Detach();
}

Task<> DragonsSaveManager::SendLevels(int userId) {
    std::vector<Task<>> sendings;
    // A copy: a count answered at once changes the list.
    const std::vector<UnsentLevel> unsent = _unsentLevels.Value();
    for (const UnsentLevel& level : unsent) {
        if (level.UserId != userId) continue;
        if (const auto sending = _sending.find(level.Id); sending != _sending.end()) {
            sendings.push_back(sending->second);
            continue;
        }
        Task<> sending = SendLevel(level.Id);
        if (!sending.IsDone()) _sending.insert_or_assign(level.Id, sending);
        sendings.push_back(std::move(sending));
    }
    for (const Task<>& sending : sendings) co_await sending;
}

Task<> DragonsSaveManager::SendLevel(std::string id) {
    const auto reply = co_await Requester().Send(Message{std::string(kCountLevel.label), id}, kCountLevel.priority,
                                                 kCountLevel.repeatable);
    _sending.erase(id);
    // Without the server's answer the count may or may not have been made, so the same id goes again.
    if (!reply.Success && (reply.TimedOut() || reply.Error->code == Error::ClientDisposedCode)) co_return;
    std::vector<UnsentLevel> unsent = _unsentLevels.Value();
    std::erase_if(unsent, [&](const UnsentLevel& sent) { return sent.Id == id; });
    _unsentLevels.SetValue(std::move(unsent));
}

int DragonsSaveManager::CurrentLevel() const {
    return _claimData.Value().Level;
}

bool DragonsSaveManager::CanClaim(int userId, int lastClaimedLevel) const {
    const ClaimData reached = _claimData.Value();
    if (reached.UserId != userId || reached.Level < MinRewardLevel) return false;
    // A status asked for before its claim time says nothing of the castles counted since; once that time had come, one
    // that is not ready means that no castle waits.
    const RewardStatus& heard = _status.Current();
    if (_status.Exists() && heard.UserId == userId && !heard.IsReady && heard.NextClaim <= _statusAskedMs) return false;
    return reached.Level < lastClaimedLevel || !reached.Claimed;
}

Task<bool> DragonsSaveManager::Claim() {
    co_await SendLevels(_claimData.Value().UserId);
    const auto reply = co_await Send(Action::Once("claimDragonsPrize"));
    if (reply.Success) {
        ClaimData reached = _claimData.Value();
        reached.Claimed = true;
        _claimData.SetValue(reached);
    }
    co_await UpdateStatus();
    co_return reply.Success;
}

Task<DragonsSaveManager::RewardStatus> DragonsSaveManager::UpdateStatus() {
    const int64_t asked = TimeUtils::UnixNowMs();
    const auto reply = co_await Send<RewardStatus>(Action::Repeatable("getDragonsClaimStatus"));
    if (reply.Success) {
        _statusAskedMs = asked;
        _status.Update(reply.Result);
        SendLevels(reply.Result.UserId).Detach();
    }
    co_return reply.Result;
}
