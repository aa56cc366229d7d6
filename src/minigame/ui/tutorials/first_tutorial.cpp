/*
 * Plays the first castle as a fixed chain of eleven lessons, each wrapped in Step so that a
 * resumed tutorial skips those already recorded. The lessons wait for a piece, button or marker to
 * appear, hint at it, and end when it has been tapped, used up or moved. Mines and egg buying are
 * held through flags on the board's pieces, so these must be released again: Process does it after
 * the merge, and Exit does it whenever the tutorial is left.
 */
#include "minigame/ui/tutorials/first_tutorial.h"

#include "minigame/model/dragons/digger.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/chests/giga_gate_opened_window.h"
#include "minigame/ui/markers/mine_ui.h"
#include "minigame/ui/markers/piece_markers.h"
#include "minigame/ui/tutorials/guide.h"

namespace Emberfold {
namespace {

using namespace guide;

void RunMines(bool run) {
    // Sets the flag on the mines that are on the board at this moment; one that is added later is
    // not touched.
    for (const auto& mine : CellObject::FindAll<Mine>()) mine->ForceStop = !run;
}
void StopMine() {
    RunMines(false);
}
void StartMine() {
    RunMines(true);
}

void AllowBuying(bool allow) {
    for (const auto& nest : CellObject::FindAll<EggSpawner>()) nest->SpawnEnabled = allow;
}
void DisableBuyDragon() {
    AllowBuying(false);
}
void EnableBuyDragon() {
    AllowBuying(true);
}

Routine WaitClearScreen() {
    return WaitFor(ClearScreen);
}

Routine Introduce() {
    co_await WaitClearScreen();
    co_await Tell("As an established Dragon, I need more Princesses, let's try to catch our first one!", kTop);
}

Routine PressBuyDragon(std::string message) {
    EnableBuyDragon();
    // The gold is given before the wait below, which needs the button to be able to spawn. Without
    // it a player who is short of gold could wait there for good.
    if (const auto nest = CellObject::Find<EggSpawner>()) Currency::AddTo(CurrencyType::Gold, nest->GetSpawnPrice());
    co_await WaitClearScreen();
    const Ref<EggSpawnerButton> button = UI::Window::Get<GameWindow>()->EggSpawnerButton();
    co_await WaitFor([&] { return button->CanSpawn() && ClearScreen(); });

    Dialog::Show(message, kTop);
    // The token is taken just before pointing, so that a change in it means a tap made during this
    // hint.
    const TapToken before = button->TapCondition();
    co_await PointUntil(In<GameWindow>([](GameWindow& hud) { return &hud.EggSpawnerButton().Button(); }),
                        [&] { return button->TapCondition() != before; });
    // Locked again right after the tap, so one request does not turn into several eggs.
    DisableBuyDragon();
}

Routine WaitForSpawnAndDestroy(ContentType kind, std::string message) {
    co_await WaitFor([=] { return CellObject::Find(kind) && ClearScreen(); });
    SceneObject& piece = CellObject::Find(kind)->Node();
    Dialog::Show(message, kTop);
    Hand::Tap(piece);
    Mask::Set(piece);
    // The piece's disappearance is the only sign that the tap has worked, for the egg as well as
    // for the coin.
    co_await WatchUntil(piece);
}

void HintDrag(const std::string& message, const SceneObject& from, const SceneObject& to) {
    Dialog::Show(message, kTop);
    Hand::Swipe(from, to);
    Mask::Set(from);
}

Routine DestroyHouseByDragon(std::string message, std::string errorMessage) {
    constexpr float kReach = 2.1f;
    co_await WaitClearScreen();
    const auto dragon = CellObject::Find(ContentType::Dragon);
    const auto house =
        dragon ? CellObject::FindClosest(dragon->Node().Position(), ContentType::HouseTutorial) : nullptr;
    // Also covers a missing dragon, since the house is searched for only around a dragon. The
    // message is shown and the lesson then ends normally, so Step records it and the tutorial
    // moves on.
    if (!house) {
        co_await Tell(errorMessage, kTop);
        co_return;
    }

    // Needs both pieces alive, so each use tests them first. A dragon 2.0 away from the house
    // counts as at work, one 2.2 away does not.
    const auto atWork = [&] { return glm::distance(dragon->Node().Position(), house->Node().Position()) <= kReach; };
    while (dragon && house) {
        // The first round shows the given message, and the exchange leaves the short reminder for
        // any later round.
        HintDrag(std::exchange(message, "Place your Dragon near the Villager's house"), dragon->Node(), house->Node());
        co_await WatchUntil(dragon->Node(), [&] { return !house || atWork(); });
        StopAll();
        // The hints stay down while the dragon is in reach. If it is moved away before the house
        // is gone, the loop hints at the drag again.
        co_await WaitFor([&] { return !dragon || !house || !atWork(); });
    }
}

auto FindMergableDragons() {
    return FindEqualPair(CellObject::FindAll<Digger>());
}

Routine MergeDragons() {
    for (;;) {
        co_await WaitFor([] { return FindMergableDragons() && ClearScreen(); });
        const auto [first, second] = *FindMergableDragons();
        HintDrag("Now merge those two into single powerful being...", second->Node(), first->Node());
        // The pair is given up when either dragon is gone or their levels differ. WatchUntil tests
        // the second dragon before it calls the condition, so reading its level here is sound.
        co_await WatchUntil(second->Node(), [&] { return !first || first->GetLevel() != second->GetLevel(); });
        // A missing dragon is taken as the merge. If both are still there, say at levels 1 and 2,
        // they no longer match and the search for a pair starts over.
        if (!first || !second) co_return;

        // The player may need another egg to make a pair again.
        StopAll();
        EnableBuyDragon();
    }
}

template <class Spawner>
auto FirstMarker() {
    const auto spawner = CellObject::Find<Spawner>();
    return spawner ? spawner->Instance() : nullptr;
}

/// Points at a marker's button until it is tapped, following a marker that is replaced meanwhile.
template <class Spawner, class Part, class Token>
Routine PointAtMarkerUntilTapped(Part button, Token token) {
    for (;;) {
        co_await WaitFor([] { return static_cast<bool>(FirstMarker<Spawner>()); });
        const auto marker = FirstMarker<Spawner>();
        // Read anew in every round, because a token from a replaced marker says nothing about taps
        // on its successor.
        const TapToken before = std::invoke(token, *marker);
        co_await PointUntil(OnMarker<Spawner>([] { return CellObject::Find<Spawner>(); }, button),
                            [&] { return !marker || std::invoke(token, *marker) != before; });
        // The wait ends either because the marker is gone or because its token changed, so a
        // marker that is still there has been tapped. Otherwise the loop waits for the next
        // marker.
        if (marker) co_return;
        StopPointing();
    }
}

Routine UpgradeBastion() {
    co_await WaitFor([] {
        const auto marker = FirstMarker<MineUISpawner>();
        return marker && marker->CanLevelUp() && ClearScreen();
    });
    Dialog::Show("Upgrade your Dragon Village to make more profit!", kTop);
    co_await PointAtMarkerUntilTapped<MineUISpawner>(&MineUI::LevelUpButton, &MineUI::TapLevelUpCondition);
}

Routine LeaveByFinalGate() {
    co_await WaitFor([] { return FirstMarker<GigaGateOpenedUISpawner>() && ClearScreen(); });
    Dialog::Show("Now, You're ready to go for your next adventure!", kBottom);
    co_await PointAtMarkerUntilTapped<GigaGateOpenedUISpawner>(&GigaGateOpenedUI::Button,
                                                               &GigaGateOpenedUI::TapCondition);
    StopAll();

    Dialog::Show("Claim the Reward and move on to the next one.", kBottom);
    // Only the hand is shown here, so the opened window stays fully visible.
    co_await PointUntil(In<GigaGateOpenedWindow>(&GigaGateOpenedWindow::Button), IsClosed<GigaGateOpenedWindow>, false);
}

} // namespace

void FirstTutorial::Exit() {
    Tutorial::Exit();
    // The holds are flags on mines and nests, which do not end with the tutorial. Leaving midway
    // without this would keep income stopped and eggs locked.
    StartMine();
    EnableBuyDragon();
}

Routine FirstTutorial::Process() {
    // Done on every start, even when resuming, and outside the steps, since a skipped step could
    // not restore the holds.
    StopMine();
    DisableBuyDragon();
    co_await Step(1, Introduce());
    co_await Step(2, PressBuyDragon("First, we need more Dragon minions. Tap the button to spawn an Egg."));
    co_await Step(3, WaitForSpawnAndDestroy(ContentType::EggDragon,
                                            "Now, we need to hatch our first Dragon out of an Egg. Tap the Egg!"));
    co_await Step(4, DestroyHouseByDragon("Destroy this mere peasants, let their habitat burn!",
                                          "It seems that something isn't right..."));
    co_await Step(
        5, WaitForSpawnAndDestroy(ContentType::Coin, "Gold is our primary currency, more gold means more dragons..."));
    co_await Step(6, PressBuyDragon("Even more Dragons I say."));
    co_await Step(7, WaitForSpawnAndDestroy(ContentType::EggDragon, "Make it hatched Dragon again."));
    co_await Step(8, MergeDragons());

    co_await WaitClearScreen();
    // Also outside the steps: a player who resumes at step 8 or later skips the merge but still
    // needs the mines running and eggs on sale.
    StartMine();
    EnableBuyDragon();
    co_await Step(9, DestroyHouseByDragon("Look how strong your Dragon became after successfull merge!",
                                          "Something went wrong..."));
    co_await Step(10, UpgradeBastion());
    co_await Step(11, LeaveByFinalGate());
}

Routine FirstTutorial::Step(int step, Routine lesson) {
    // With step 5 recorded, the calls for 1 to 5 return here and 6 is the first to play. The
    // lesson has already been created by then, so this relies on a routine not running before it
    // is awaited.
    if (GetStep() >= step) co_return;
    co_await std::move(lesson);
    // Lessons may end with their hints still up, so they are cleared here before the step is
    // recorded.
    StopAll();
    SetStep(step);
}

} // namespace Emberfold
