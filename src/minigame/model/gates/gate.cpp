/*
 * Keeps pieces from passing a closed gate along z, and sends taps on one to its window.
 */
#include "minigame/model/gates/gate.h"

#include "minigame/model/screens.h"

namespace Emberfold {

bool Gate::CanPlace(Vec3 position) {
    return !Roster<Gate>::Any([&](const Gate& gate) { return position.z > gate.Node().Position().z; });
}

void Gate::Tap() {
    Screens::Instance()->GateWindowForClosed(*this);
}

} // namespace Emberfold
