#include "state/dragons/dragons_save_manager.h"

#include "engine/core/random.h"
#include "foundation/timing/time_utils.h"

namespace {

constexpr auto kCountLevel = ManagerBase::Action::Once("incDragonsLevelsCounter");

} // namespace

Task<std::optional<DragonsSaveManager::Save>> DragonsSaveManager::Get(int userId) {
    SendLevels(userId).Detach();
    if (_save && _save->UserId() == userId) co_return _save;
    const auto reply = co_await Send<Response>(Action::Repeatable("getDragonsData"));
    _save = reply.Success ? std::optional(reply.Result.data) : std::nullopt;
    co_return _save;
}

Task<bool> DragonsSaveManager::Set(int userId, int64_t timestamp, Save::Sections fields) {
    const Request request{{userId, timestamp, std::move(fields)}};
    const auto reply = co_await Send(Action::Repeatable("setDragonsData"), request);
    if (reply.Success) _save = request.data;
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
    for (const UnsentLevel& level : _unsentLevels.Value()) {
        if (level.UserId != userId) continue;
        auto sending = _sending.find(level.Id);
        if (sending == _sending.end() || sending->second.IsDone()) {
            sending = _sending.insert_or_assign(level.Id, SendLevel(level.Id)).first;
        }
        sendings.push_back(sending->second);
    }
    for (const Task<>& sending : sendings) co_await sending;
}

Task<> DragonsSaveManager::SendLevel(std::string id) {
    const auto reply = co_await Requester().Send(Message{std::string(kCountLevel.label), id}, kCountLevel.priority,
                                                 kCountLevel.repeatable);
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
