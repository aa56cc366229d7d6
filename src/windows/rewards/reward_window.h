#pragma once

#include "foundation/timing/task_trigger.h"
#include "windows/displays/resource_price.h"
#include "windows/framework/window.h"

/// Shows what the server has granted and waits for the player to take it.
class RewardWindow : public Window {
public:
    Ref<ui::Button> _apply;
    Ref<ResourcePrice> _reward;

    /// Ends, with the window closed, on the player's tap or on cancellation; neither is an error.
    Task<> Init(std::vector<ResourceAmount> reward, CancellationToken token);

protected:
    RewardWindow() = default;

private:
    TaskTrigger<> _trigger;
};

class GiftRewardWindow : public RewardWindow {};
/// Compensation for a world that was reset.
class WipeRewardWindow : public RewardWindow {};
