/*
 * Shows the reward, then suspends until a tap or cancellation ends the wait.
 */
#include "windows/rewards/reward_window.h"

Task<> RewardWindow::Init(std::vector<ResourceAmount> reward, CancellationToken token) {
    _reward->Init(reward);
    _apply->SetListener(this, [this] { _trigger.Set(); });
    co_await _trigger.Reset().Wait(token);
    // The window may have been destroyed during the wait, so it is checked before closing.
    if (Exists() && !IsDestroying()) Close();
}
