/*
 * Connects the HUD's own buttons and rewrites its texts on every update; the exit action comes
 * from outside through Init.
 */
#include "minigame/ui/hud/game_window.h"

#include "minigame/model/cards/player_stats.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/eggs/egg.h"
#include "minigame/model/game.h"
#include "minigame/ui/map/level_map_window.h"
#include "minigame/ui/settings/settings_window.h"

namespace Emberfold {

void GameWindow::Init(std::function<void()> exit) {
    _exit->SetListener(this, std::move(exit));
}

void GameWindow::OnEnable() {
    _settings->SetListener(this, [] { Spawn<UI::Windows::SettingsWindow>(); });
    _levelMap->SetListener(this, [] { OpenWindow<LevelMapWindow>(); });
    OnUpdate();
}

void GameWindow::OnUpdate() {
    _level->SetText(ToText(Game::CurrentLevelHumanIndex()));
    // Eggs take up room as dragons do: 5 diggers and 2 eggs under a limit of 12 show as 7/12.
    _dragonsLimit->SetText(
        Format("{0}/{1}", Digger::TotalDiggers() + Egg::TotalEggs(), PlayerStats::Instance()->DragonsLimit()));
}

} // namespace Emberfold
