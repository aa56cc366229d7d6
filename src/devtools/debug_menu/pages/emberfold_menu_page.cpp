/*
 * Draws the debug controls for the mini-game: loading its scene, raising a dragon, opening
 * windows, moving on a level and changing the flow of time. A press is handled in the same call
 * that draws its button, and the actions that need a running game check for one at that point.
 */
#include "devtools/debug_menu/pages/emberfold_menu_page.h"

#include "minigame/model/clock/executor.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/game.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/time/timeskip_window.h"
#include "state/region/region_manager.h"
#include "windows/framework/windows_manager.h"

namespace DebugMenu {

using Emberfold::CellObject, Emberfold::Digger, Emberfold::Executor, Emberfold::Game;
using Emberfold::LootboxOpenWindow, Emberfold::TimeskipWindow;

namespace {

// Callers name T and leave the argument's type to be deduced. The check keeps repeated presses
// from stacking a second window of the same type.
template <class T>
void OpenUnlessOpen(const auto& argument) {
    if (!Emberfold::UI::Window::Contains<T>()) Emberfold::OpenWindow<T>(argument);
}

} // namespace

void EmberfoldMenuPage::Draw() {
    if (Gui::Button("Load")) {
        _windows->DestroyAll();
        SceneLoader::LoadSceneAsync(EmberfoldArgs{_container, _region->Info().Current().regionId}).Detach();
    }
    DrawTime();

    if (Gui::Button("UpDragon")) {
        if (const auto dragon = CellObject::Find<Digger>()) dragon->SetLevel(dragon->GetLevel() + 5);
    }
    // The button comes first in the condition because calling it is what draws it; with the check
    // first, it would vanish whenever no game exists.
    if (Gui::Button("Get lootbox") && Game::Instance())
        OpenUnlessOpen<LootboxOpenWindow>(Emberfold::LootboxType::Mythical);
    if (Gui::Button("Next level") && Game::Instance()) Game::Instance()->MoveToNextLevel(false);
}

void EmberfoldMenuPage::DrawTime() {
    const bool playing = SceneLoader::Current().Current() == SceneType::Emberfold;
    Gui::Space(20);
    ModValue("Timeskip", _skipSeconds, 10);
    // Widened before the multiplication, which would overflow an int from 2,147,484 seconds on.
    if (Gui::Button(Format("Timeskip {0} secs", _skipSeconds)) && playing)
        OpenUnlessOpen<TimeskipWindow>(BigInteger(_skipSeconds) * 1000);

    Gui::Space(20);
    ModValue("Timescale", _timescale, 2);
    // Applied on every draw during play, without waiting for a press, so this page overrides a
    // scale set elsewhere.
    if (const auto executor = playing ? Executor::Instance() : nullptr) executor->SetTimeScale(_timescale);
}

void EmberfoldMenuPage::ModValue(std::string_view name, int& value, int factor) {
    Gui::Row({3, 1, 1}, [&] {
        Gui::Label(Format("{0}: {1}", name, value));
        const bool down = Gui::Button("-"), up = Gui::Button("+");
        // The label is already drawn by now, so a press shows in it from the next draw.
        value = Stepped(value, factor, up, down);
    });
}

} // namespace DebugMenu
