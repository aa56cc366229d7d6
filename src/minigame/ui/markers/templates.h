#pragma once

#include "minigame/ui/markers/mine_ui.h"
#include "minigame/ui/markers/piece_markers.h"
#include "minigame/ui/markers/spell_markers.h"

namespace Emberfold {

void BuildAutoEggSpawnerUI(AutoEggSpawnerUI& marker);
void BuildWaitingRewardsUI(WaitingRewardsUI& marker);
void BuildDestructableUI(DestructableUI& marker);
void BuildDragonUI(DragonUI& marker);
void BuildTimeskipMarker(TimeskipMarker& marker);
void BuildOpenedGateUI(OpenedGateUI& marker);
void BuildGigaGateOpenedUI(GigaGateOpenedUI& marker);
void BuildSpellCasterMarker(SpellCasterMarker& marker);
void BuildSpellAimMarker(SpellAimMarker& marker);
/// Mirror images: the level-up button is on the side towards the board's edge.
void BuildLeftMineUI(MineUI& marker);
void BuildRightMineUI(MineUI& marker);
/// Lower, since nothing stands before the den that it could hide.
void BuildDenUI(MineUI& marker);

} // namespace Emberfold
