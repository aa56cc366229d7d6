#pragma once

#include "engine/input/input.h"
#include "minigame/model/common/singleton.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

class Gate;
class GateOpened;
class GigaGate;
class GigaGateOpened;
class Mine;
class MineContainer;

/// Everything that the rules and the markers ask of the HUD, the feature windows and the tutorials. An entry named
/// after a window spawns it and passes its arguments to that window's Init. They are connected in
/// minigame/ui/scene/connect_screens.cpp; one without a listener does nothing.
class Screens final : public Singleton<Screens> {
public:
    /// With the action of its exit button.
    Signal<std::function<void()>> GameWindow;
    Signal<> CloseGameWindow;
    /// Whether or not it is open.
    Signal<> CloseStoreWindow;

    Signal<LootboxType> LootboxOpenWindow;
    /// With the milliseconds to skip.
    Signal<BigInteger> TimeskipWindow;

    Signal<Gate&> GateWindowForClosed;
    Signal<GateOpened&> GateWindowForOpened;
    Signal<GigaGate&> GigaGateOpenedWindowForClosed;
    Signal<GigaGateOpened&> GigaGateOpenedWindowForOpened;
    Signal<MineContainer&> SideCastleOpenUIForContainer;
    Signal<Mine&> SideCastleOpenUIForMine;
    Signal<Mine&> SideCastleAutomateWindow;

    /// The tutorial machine's Enable and Disable.
    Signal<> EnableTutorials;
    Signal<> DisableTutorials;
    /// Whether a tutorial's spotlight keeps this touch from the board.
    std::function<bool(const engine::Touch&)> OnMask;
};

} // namespace Emberfold
