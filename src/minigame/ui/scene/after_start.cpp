/*
 * Polls until the game is inited, and disarms before the work, so that the work may arm it again.
 */
#include "minigame/ui/scene/after_start.h"

#include "minigame/model/game.h"

namespace Emberfold {

void AfterStart::OnUpdate() {
    if (!_armed || !Game::Instance() || !Game::Instance()->Inited()) return;
    _armed = false;
    if (_work) _work();
}

} // namespace Emberfold
