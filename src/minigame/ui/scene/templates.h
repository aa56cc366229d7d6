#pragma once

#include "engine/prelude.h"

namespace Emberfold {

class Game;
class NetworkStatus;
class Screens;
namespace SaveLoadData {
class Level;
}

/// The mini-game's scene. `checkAddress` is a web address of the game server, for the connectivity check.
void BuildScene(const std::string& checkAddress);

/// The part of it that shows a board, for the level designer too: cameras, markers, the clock, cards and stats.
/// Nothing takes input, and the level is empty until its Init.
SaveLoadData::Level& BuildBoard();

/// Adds the HUD's, the windows' and the tutorials' part of the scene, and answers the rules' calls on them.
void ConnectScreens(Screens& screens, Game& game, NetworkStatus& network);

} // namespace Emberfold
