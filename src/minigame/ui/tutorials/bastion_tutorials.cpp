/*
 * Scripts four lessons on the princess and the bastions, each made of a test for when it is due
 * and a coroutine that plays it. The coroutines speak and point through the guide helpers and
 * record progress with SetStep. In the three bastion lessons the test and the script share one
 * finder built on FindBastion, so both mean the same kind of bastion. If the bastion is lost
 * before its button has done its work, the script ends without recording that step.
 */
#include "minigame/ui/tutorials/bastion_tutorials.h"

#include "minigame/model/game.h"
#include "minigame/model/mines/mine.h"
#include "minigame/ui/cards/card_upgrade_window.h"
#include "minigame/ui/cards/side_castle_automate_window.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/chests/side_castle_open_ui.h"
#include "minigame/ui/markers/mine_ui.h"
#include "minigame/ui/time/return_window.h"
#include "minigame/ui/tutorials/guide.h"
#include "minigame/ui/windows/plain_windows.h"

namespace Emberfold {
namespace {

using namespace guide;

/// The marker's spawner of the first bastion that passes the test.
Ref<MineUISpawner> FindBastion(bool (*test)(const Mine&, const MineUI&)) {
    // A spawner whose marker is not there is passed over, so a test can rely on both of its
    // arguments.
    for (const auto& spawner : CellObject::FindAll<MineUISpawner>()) {
        if (spawner->MineUI() && test(*spawner->_piece, *spawner->MineUI())) return spawner;
    }
    return nullptr;
}

/// The upgrade while one is needed and affordable, and then the button that automates.
Ref<ui::Box> NextAutomationButton(SideCastleAutomateWindow& window) {
    if (window.CanAutomate()) return window.Automate();
    // Null makes PointUntil hide the hand but keep asking, so the hint comes back once the upgrade
    // becomes possible.
    return window.CanUpgrade() ? &window.Upgrade() : nullptr;
}

} // namespace

bool CastleTutorial::InItsCastle() const {
    return Game::CurrentLevelHumanIndex() == _levelHumanIndex;
}

Ref<MineUISpawner> OpenMineTutorial::GetDeactivatedMine() {
    return FindBastion([](const Mine& mine, const MineUI&) { return !mine.Activated(); });
}

Ref<MineUISpawner> ClaimMineIncomeTutorial::GetReadyMine() {
    return FindBastion(
        [](const Mine& mine, const MineUI&) { return mine.Activated() && !mine.Automated() && mine.CanClaim(); });
}

Ref<MineUISpawner> AutomateMainTutorial::GetReadyMine() {
    return FindBastion([](const Mine& mine, const MineUI& marker) {
        return mine.Activated() && !mine.Automated() && marker.CanAutomate();
    });
}

bool PrincessTutorial::IsDue() const {
    return InItsCastle() && IsOpen<GameWindow>();
}

Routine PrincessTutorial::Process() {
    co_await WaitFor([] { return IsClosed<UI::Windows::SplashScreenWindow>() && IsClosed<ReturnWindow>(); });
    co_await Tell(
        "We've conquered our first Castle!\nBut the Princess ran away to another one... Let's try to catch her again!",
        kBottom);
    SetStep(1);
}

bool OpenMineTutorial::IsDue() const {
    return InItsCastle() && ClearScreen() && GetDeactivatedMine();
}

Routine OpenMineTutorial::Process() {
    Dialog::Show(
        "Claim the bastion by raising Dragon Knight's Order Banner!\nThose lads could govern the place making us more "
        "gold in the process...",
        kBottom);
    // The finder itself is handed over, so the hand moves to another untaken bastion if the first
    // no longer qualifies. The wait also ends when none is left.
    co_await PointUntil(OnMarker<MineUISpawner>(GetDeactivatedMine, &MineUI::Activate),
                        [] { return IsOpen<SideCastleOpenUI>() || !GetDeactivatedMine(); });
    // With no chest window open, the wait ended for lack of an untaken bastion, so step 1 stays
    // unrecorded.
    if (IsClosed<SideCastleOpenUI>()) co_return;
    SetStep(1);

    Dialog::Stop();
    co_await PointUntil(In<SideCastleOpenUI>(&SideCastleOpenUI::Open), IsClosed<SideCastleOpenUI>);
    SetStep(2);

    // PointUntil leaves the hand and spotlight up when it ends, so they have to be taken down
    // here.
    StopPointing();
    co_await WaitFor(IsClosed<LootboxOpenWindow>);
    SetStep(3);
}

bool ClaimMineIncomeTutorial::IsDue() const {
    return InItsCastle() && ClearScreen() && GetReadyMine();
}

Routine ClaimMineIncomeTutorial::Process() {
    const auto bastion = GetReadyMine();
    Dialog::Show("Our Dragon Knights governors made us a fortune. Collect it by pressing this Gold coin icon.",
                 kBottom);
    // One bastion is kept for the whole lesson, so collecting its gold ends the wait even if
    // another is ready.
    co_await PointUntil(OnMarker<MineUISpawner>([=] { return bastion; }, &MineUI::Claim),
                        [&] { return !bastion || !bastion->_piece->CanClaim(); });
    // The reference is empty if the bastion vanished meanwhile, and then nothing was collected
    // that could count.
    if (bastion) SetStep(1);
}

bool AutomateMainTutorial::IsDue() const {
    return InItsCastle() && ClearScreen() && GetReadyMine();
}

Routine AutomateMainTutorial::Process() {
    const auto bastion = GetReadyMine();
    LookAt(bastion->Node());
    Dialog::Show(
        "We can automate Gold income out of Bastions by pressing this button. You'll need an upgraded corresponding "
        "Order card to do so, though.",
        kBottom);
    co_await PointUntil(OnMarker<MineUISpawner>([=] { return bastion; }, &MineUI::Automate),
                        [&] { return !bastion || IsOpen<SideCastleAutomateWindow>(); });
    if (!bastion) co_return;

    Dialog::Stop();
    // NextAutomationButton is asked again every frame, so this single wait covers both the upgrade
    // and the automation after it. Closing the window ends the wait and completes the lesson.
    co_await PointUntil(In<SideCastleAutomateWindow>(NextAutomationButton), IsClosed<SideCastleAutomateWindow>);
    SetStep(1);
}

} // namespace Emberfold
