#include "state/dragons/dragons_save_manager.h"

Task<std::optional<DragonsSaveManager::Save>> DragonsSaveManager::Get(int userId) {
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

void DragonsSaveManager::SetLevel(int userId, int level) {
    _claimData.SetValue({.UserId = userId, .Level = level});
    Send(Action::Once("incDragonsLevelsCounter")).Detach();
}

int DragonsSaveManager::CurrentLevel() const {
    return _claimData.Value().Level;
}

bool DragonsSaveManager::CanClaim(int userId, int lastClaimedLevel) const {
    const ClaimData reached = _claimData.Value();
    if (reached.UserId != userId || reached.Level < MinRewardLevel) return false;
    return reached.Level < lastClaimedLevel || !reached.Claimed;
}

Task<bool> DragonsSaveManager::Claim() {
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
    const auto reply = co_await Send<RewardStatus>(Action::Repeatable("getDragonsClaimStatus"));
    if (reply.Success) _status.Update(reply.Result);
    co_return reply.Result;
}
