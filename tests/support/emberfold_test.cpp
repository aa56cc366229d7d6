/*
 * Takes the whole application into Emberfold and acts on its board. The way in leads from the
 * HUD's button, past a prize if one is shown, to the point where the scene is built, the save is
 * loaded and the splash screen is gone. Pieces are spawned on the board directly, while taps and
 * drags aim at the screen point where the camera shows a cell. Long waits shift the wall clock and
 * run a frame or two instead of playing the time out.
 */
#include "support/emberfold_test.h"

#include "engine/platform/screen.h"
#include "minigame/model/camera/camera_mover.h"
#include "minigame/model/camera/main_camera.h"
#include "minigame/model/game.h"
#include "minigame/model/save/level.h"
#include "minigame/model/screens.h"

using namespace Emberfold;

EmberfoldTest::EmberfoldTest() {
    // Leaving disables the game, and so does the end of its scene.
    log.Allow("Game already disabled");
}

void EmberfoldTest::StartEmberfold() {
    Launch();
    SignInAsGuest();
    EnterEmberfold();
}

void EmberfoldTest::CollectPrize() {
    Tap("ui_reward_collect");
    WaitUntilGone("DragonsRewardWindow");
    Run(1);
    // The button rests for a while after a prize.
    Pass(120);
}

void EmberfoldTest::EnterEmberfold() {
    WaitForRegion();
    Tap("ui_hud_emberfold");
    if (Shows("DragonsRewardWindow")) {
        CollectPrize();
        // The first tap led to the prize instead of the board, so the button is tapped again.
        Tap("ui_hud_emberfold");
    }
    WaitForEmberfold();
}

void EmberfoldTest::WaitForEmberfold() {
    WaitUntil("the scene is built", [] { return SceneLoader::Current().Current() == SceneType::Emberfold; });
    if (!tutorials) {
        // If the save is already loaded, the tutorials are switched off now. This has to precede
        // the clearing, after which the call would reach no handler.
        if (Game::Instance()->Inited()) Screens::Instance()->DisableTutorials();
        Screens::Instance()->EnableTutorials.Clear();
        Screens::Instance()->DisableTutorials.Clear();
    }
    WaitUntil("the save is loaded", [] { return Game::Instance()->Inited(); });
    WaitUntilGone("SplashScreenWindow");
}

void EmberfoldTest::LeaveEmberfold() {
    Game::Instance()->LoadRegion();
    WaitForRegion();
}

void EmberfoldTest::GoToCastle(int number) {
    // Stops only on an exact match, so `number` must be a castle that moving on can reach.
    while (Game::CurrentLevelHumanIndex() != number) {
        Game::Instance()->MoveToNextLevel(false);
        Step();
    }
}

void EmberfoldTest::RestTheButton() {
    wallClock.Shift(150);
    Step(2);
}

void EmberfoldTest::ShowThrough() {
    // Counts frames in which nothing is shown. A tap leaves the count as it is and a WaitingWindow
    // sets it back: after 10 quiet frames and a wait, 15 more are needed.
    for (int quiet = 0; quiet < 15;) {
        Step();
        if (Shows("LootboxOpenWindow") || Shows("GigaGateOpenedClaimWindow")) {
            Tap("Continue");
        } else if (Shows("emberfold_collect")) {
            Tap("emberfold_collect");
        } else if (Shows("WaitingWindow")) {
            quiet = 0;
        } else {
            ++quiet;
        }
    }
}

void EmberfoldTest::TapThrough(std::string_view window) {
    WaitFor(window);
    while (Shows(window)) {
        if (Shows("Continue")) {
            Tap("Continue");
        } else {
            Step();
        }
    }
}

void EmberfoldTest::LaunchTwin(std::string_view device) {
    const auto twin = folder.Path() / device;
    std::filesystem::remove_all(twin);
    std::filesystem::create_directory(twin);
    // Only the id is taken over, so the twin starts without the phone's data. The phone's file
    // must exist by now.
    std::filesystem::copy(folder.Path() / "phone" / "device-id", twin);
    Launch(device);
    SignInAsGuest();
}

void EmberfoldTest::BuySilverChest() {
    Currency::AddTo(Money::CurrencyType::Crystals, 60);
    Tap("emberfold_store");
    Tap("Silver/Buy");
    Tap("emberfold_buy");
    WaitFor("LootboxOpenWindow");
    while (Shows("LootboxOpenWindow")) {
        Tap("Continue");
        Run(0.5);
    }
}

void EmberfoldTest::ClearBoard() {
    const auto level = SaveLoadData::Level::Instance();
    level->Dispose();
    // The frame number gives boards cleared in different frames different names.
    level->Init({Format("Empty {0}", Time::Frame()), {9, 15}});
    Step();
}

SceneObject& EmberfoldTest::PlacePiece(ContentType kind, Vec2i cell, std::optional<int> level) {
    const auto setUp = [&](CellObject& piece) {
        // A level may be given only for a kind that has an ILevelable.
        if (level) piece.Node().Get<ILevelable>()->SetLevel(*level);
    };
    if (!Board::Instance()->SpawnObject(cell, Angle::Forward, ContentFactory::Instance().Get(kind), setUp)) {
        throw std::runtime_error(Format("{0} does not fit at {1}", kind, V2(cell).ToString()));
    }
    return At(cell)->Node();
}

void EmberfoldTest::Pass(double seconds) {
    wallClock.Shift(seconds);
    Step();
}

Vec2 EmberfoldTest::ScreenPointOf(Vec2i cell) {
    return MainCamera::Instance()->GetCanvasPosition(GridToWorld(cell));
}

void EmberfoldTest::TapCell(Vec2i cell) {
    BringIntoView(cell);
    TapAt(ScreenPointOf(cell));
}

void EmberfoldTest::DragCell(Vec2i from, Vec2i to) {
    // Panning moves every cell on the screen, so both points are computed after it. `to` is not
    // brought into view itself and should lie near enough to be seen with `from`.
    BringIntoView(from);
    Drag(ScreenPointOf(from), ScreenPointOf(to));
}

void EmberfoldTest::BringIntoView(Vec2i cell) {
    // Only the height counts: on a screen 960 high, a cell between 192 and 768 causes no panning.
    const float height = ScreenPointOf(cell).y / engine::Screen::Size().y;
    if (height > 0.2f && height < 0.8f) return;
    CameraMoverSingleton::Instance()->Mover().LookAt(GridToWorld(cell));
    Step();
}
