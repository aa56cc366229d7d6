/*
 * Plays the final gate's opening and then calls back, provided that no closed mines remain and all
 * mines are active. Both signals are global, so a listener needs no gate object to subscribe.
 */
#include "minigame/model/gates/giga_gate_opened.h"

#include "minigame/model/camera/main_camera.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"

namespace Emberfold {
namespace {

struct FinalGateEvents {
    Signal<> opening;
    Signal<> levelClaimed;
};

} // namespace

Signal<>& GigaGateOpened::Opening() {
    return Global<FinalGateEvents>().opening;
}

Signal<>& GigaGateOpened::LevelClaimed() {
    return Global<FinalGateEvents>().levelClaimed;
}

bool GigaGateOpened::CanMoveOnNextLevel() const {
    return !MineContainer::HaveClosedMines() && Mine::IsAllActive();
}

void GigaGateOpened::Open(std::function<void()> onOpened) {
    if (CanMoveOnNextLevel()) _routine.Start(PlayOpening(std::move(onOpened)), *this);
}

Routine GigaGateOpened::PlayOpening(std::function<void()> onOpened) {
    MainCamera::Instance()->SetEnabled(false);
    Opening()();
    for (const auto& player : _animations) AnimationExtentions::SetClip(*player, _animationClip);
    // One wait serves all the players, as they were given the same clip.
    co_await Seconds(_animationClip.Length());
    // Comes before the callback, which therefore runs with the camera enabled again.
    MainCamera::Instance()->SetEnabled(true);
    if (onOpened) onOpened();
}

} // namespace Emberfold
