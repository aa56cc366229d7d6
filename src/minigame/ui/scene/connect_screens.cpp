/*
 * Joins the rules to the windows: handlers added to the signals of Screens open and close windows
 * and switch the tutorials. A node of spawners covers what starts without such a request, from the
 * network's state, skipped time or a loaded level. The purses and the level have to be in place
 * before the spawners are built.
 */
#include "minigame/model/common/network_status.h"
#include "minigame/model/game.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/level.h"
#include "minigame/model/screens.h"
#include "minigame/ui/cards/side_castle_automate_window.h"
#include "minigame/ui/chests/gate_window.h"
#include "minigame/ui/chests/giga_gate_opened_window.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/chests/side_castle_open_ui.h"
#include "minigame/ui/hud/game_window.h"
#include "minigame/ui/scene/after_start.h"
#include "minigame/ui/scene/templates.h"
#include "minigame/ui/settings/no_internet_window.h"
#include "minigame/ui/shuffle/shuffle_picks.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/time/return_window.h"
#include "minigame/ui/time/timeskip_window.h"
#include "minigame/ui/tutorials/overlays/mask.h"
#include "minigame/ui/tutorials/tutorial_machine.h"

namespace Emberfold {
namespace {

// Argument is deduced from the signal, so one line ties a window to a signal of any type. If that
// type is a reference, forward passes the reference on; if it is a value, the handler's own copy
// is moved onwards.
template <class Window, class Argument>
void Opens(Signal<Argument>& request) {
    request.Add([](Argument argument) { OpenWindow<Window>(std::forward<Argument>(argument)); });
}

void ConnectWindows(Screens& screens) {
    Opens<GameWindow>(screens.GameWindow);
    screens.LootboxOpenWindow.Add([](LootboxType type) { LootboxOpenWindow::Open(type); });
    Opens<TimeskipWindow>(screens.TimeskipWindow);
    Opens<GateWindow>(screens.GateWindowForClosed);
    Opens<GateWindow>(screens.GateWindowForOpened);
    Opens<GigaGateOpenedWindow>(screens.GigaGateOpenedWindowForClosed);
    Opens<GigaGateOpenedWindow>(screens.GigaGateOpenedWindowForOpened);
    Opens<SideCastleOpenUI>(screens.SideCastleOpenUIForContainer);
    Opens<SideCastleOpenUI>(screens.SideCastleOpenUIForMine);
    Opens<SideCastleAutomateWindow>(screens.SideCastleAutomateWindow);
    screens.CloseGameWindow.Add(UI::Window::DestroyIfOpen<GameWindow>);
    screens.CloseStoreWindow.Add(UI::Window::DestroyIfOpen<StoreWindow>);
}

void ConnectTutorials(Screens& screens) {
    TutorialMachine& machine = TutorialMachine::Build();
    screens.EnableTutorials.Add(&machine, &TutorialMachine::Enable);
    screens.DisableTutorials.Add(&machine, &TutorialMachine::Disable);
    // Assigned, not added: OnMask holds one answer, and a second assignment would replace it.
    screens.OnMask = UI::Windows::Tutorial::Mask::OnMask;
}

void BuildSpawners(Game& game, NetworkStatus& network) {
    SceneObject& node = SceneObject::Create("WindowSpawners");
    node.Add<NoInternetWindowSpawner>()._networkStatus = network;

    auto& offline = node.Add<ReturnWindowSpawner>();
    // Relies on a Gold purse being in the list; BuildEconomy adds one purse for each currency
    // type.
    offline._currency =
        *std::ranges::find(game._currencies, CurrencyType::Gold, [](const auto& purse) { return purse->Type(); });
    game._level->TimeSkipped.Add(&offline, &ReturnWindowSpawner::SpawnWindow);

    // Each piece of work gets its own AfterStart, which holds one function and one flag. A further
    // one needs the same signature, because the braces deduce a single type.
    for (auto work : {LootboxOpenWindow::ShowPending, ShufflePicks::ClaimLeft}) {
        auto& afterStart = node.Add<AfterStart>();
        afterStart._work = work;
        game._level->Loaded.Add(&afterStart, &AfterStart::Arm);
    }
}

} // namespace

void ConnectScreens(Screens& screens, Game& game, NetworkStatus& network) {
    ConnectWindows(screens);
    ConnectTutorials(screens);
    BuildSpawners(game, network);
}

} // namespace Emberfold
