/*
 * Plays the lessons on the store, the nest, the hourglasses, the shuffle and the princess's spell.
 * Each IsDue tests for a clear screen and for the thing to be taught, and Process then shows hints
 * and waits for the player's action. The waits also end when a window closes or a piece
 * disappears, so the scripts check which of these happened before they record a step or go on.
 * LeadToStore and HintHourglassDrag hold what several lessons share.
 */
#include "minigame/ui/tutorials/feature_tutorials.h"

#include "minigame/model/board/board.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/eggs/auto_egg_spawner.h"
#include "minigame/model/eggs/random_egg.h"
#include "minigame/model/game.h"
#include "minigame/model/spell/spell_caster.h"
#include "minigame/model/store/store_catalog.h"
#include "minigame/model/store/store_free_lootbox.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/store/free_lootbox.h"
#include "minigame/ui/store/free_timeskip.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/tutorials/guide.h"

namespace Emberfold {
namespace {

using namespace guide;

/// Ends with the store scrolled to the block, unless the HUD has gone.
Routine LeadToStore(std::string message, StoreWindow::BlockType block) {
    Dialog::Show(message, kTop);
    co_await Lead<GameWindow, StoreWindow>(&GameWindow::ShopButton);
    Dialog::Stop();
    // Lead also ends when the HUD closes, and then there may be no store to scroll.
    if (const auto store = UI::Window::Get<StoreWindow>()) store->Scroll(block);
}

/// The screen stays bright, since the player has to see both ends of the drag.
void HintHourglassDrag(const std::string& message, const SceneObject& from, const SceneObject& to) {
    Dialog::Show(message, kTop);
    Hand::Swipe(from, to);
    Mask::Set(from, false, false);
    // The camera goes to the end with the smaller z. With from at z 2 and to at z 5 it looks at
    // from; on a tie it looks at to.
    LookAt(from.Position().z < to.Position().z ? from : to);
}

auto GetTimeskips() {
    return FindEqualPair(CellObject::FindAll<TimeskipDrop>());
}

// Asks for room for a whole gift, not for a single hourglass. MergeTimeskipTutorial uses it to
// decide whether to offer a gift and when to stop pointing at one.
bool GiftHasRoom() {
    return StoreCatalog::Instance().FreeTimeskip->CanApply(StoreFreeTimeskipUI::kHourglassesInAGift);
}

Ref<Destructable> GetDestructable(const SpellCaster& caster) {
    constexpr int kRadius = 10;
    const Board& board = *Board::Instance();
    // Searches outwards from the caster's own cell and gives null if nothing destructable lies
    // within the radius, so callers must check the result.
    const auto cell = board.GetClosestPoint(GridToWorld(caster.BoardOrigin()), kRadius, [](const Board::Cell& any) {
        return static_cast<bool>(any.Get<Destructable>());
    });
    return cell ? board.GetComponentInPoint<Destructable>(*cell) : nullptr;
}

} // namespace

bool FreeLootboxTutorial::IsDue() const {
    return Game::CurrentLevelHumanIndex() >= _levelHumanIndex && ClearScreen() &&
           StoreFreeLootbox::Instance()->IsFull();
}

Routine FreeLootboxTutorial::Process() {
    co_await LeadToStore("You can get a free chest once in a while, let's go and get it!",
                         StoreWindow::BlockType::Chests);
    // If the store was closed, or never opened, this Lead and the next end at once, because a
    // closed starting window ends the wait. The test after them then keeps the step from being
    // recorded.
    co_await Lead<StoreWindow, StoreFreeLootboxWindow>(&StoreWindow::FreeLootbox);
    co_await Lead<StoreFreeLootboxWindow, LootboxOpenWindow>(&StoreFreeLootboxWindow::Free);
    if (IsOpen<LootboxOpenWindow>()) SetStep(1);
}

bool AutoEggSpawnerTutorial::IsDue() const {
    return Game::CurrentLevelHumanIndex() >= _minLevelHumanIndex && ClearScreen() && CellObject::Find<AutoEggSpawner>();
}

Routine AutoEggSpawnerTutorial::Process() {
    const SceneObject& nest = CellObject::Find<AutoEggSpawner>()->Node();
    Hand::Tap(nest);
    LookAt(nest);
    co_await Tell(
        "Look at this timer! From now on our Nest will automatically spawn regular eggs to assist us growing Dragon "
        "Brood even larger!",
        kTop);
    SetStep(1);
}

bool RandomEggTutorial::IsDue() const {
    return ClearScreen() && CellObject::Find<RandomEgg>();
}

Routine RandomEggTutorial::Process() {
    co_await Tell("From time to time our Nest will spawn misterous egg.", kBottom);
    SetStep(1);

    co_await WaitFor(ClearScreen);
    // Looked up only now, since the egg found by IsDue may have gone during the speech and the
    // wait.
    const auto egg = CellObject::Find<RandomEgg>();
    if (!egg) co_return;
    Dialog::Show("Let's find out what's inside?", kTop);
    Hand::Tap(egg->Node());
    Mask::Set(egg->Node());
    // Tapping the egg may open a window, so the wait ends on any window besides the HUD and the
    // tutorial's own overlays, as well as when the egg is gone.
    co_await WatchUntil(egg->Node(), [] {
        return !UI::Window::ContainsOnly<GameWindow, HandWindow, MaskWindow, UI::Windows::Tutorial::DialogWindow>();
    });
    // If a window ended the wait while the egg is still there, step 2 stays open.
    if (!egg) SetStep(2);
}

bool UseTimeskipTutorial::IsDue() const {
    return ClearScreen() && CellObject::Find<TimeskipDrop>() && CellObject::Find(ContentType::StartMine);
}

Routine UseTimeskipTutorial::Process() {
    SceneObject& hourglass = CellObject::Find<TimeskipDrop>()->Node();
    HintHourglassDrag("You've found your first Magic Hourglass! Drag-and-drop it to your Den to skip some time...",
                      hourglass, CellObject::Find(ContentType::StartMine)->Node());
    // No condition is given, so the wait lasts until the hourglass has left the board, which is
    // what counts as using it.
    co_await WatchUntil(hourglass);
    SetStep(1);
}

bool MergeTimeskipTutorial::IsDue() const {
    // A pair on the board is enough in any castle. Without one, castle 5 does not qualify, while
    // castle 6 does if there is room for a gift.
    return ClearScreen() &&
           (GetTimeskips() || (Game::CurrentLevelHumanIndex() >= _minCastleHumanIndex && GiftHasRoom()));
}

Routine MergeTimeskipTutorial::Process() {
    // A pair already on the board skips the store altogether. Otherwise each round leads to the
    // gift and then looks for a pair again; if there is no room or the HUD is gone, the lesson
    // ends unrecorded.
    while (!GetTimeskips()) {
        if (!GiftHasRoom() || IsClosed<GameWindow>()) co_return;
        StoreFreeTimeskipCounter::Add(1);
        co_await LeadToStore("We've got a little present for you, let's grab it while it still there.",
                             StoreWindow::BlockType::Timeskips);
        co_await PointUntil(In<StoreWindow>(&StoreWindow::FreeTimeskip),
                            [] { return IsClosed<StoreWindow>() || !GiftHasRoom(); });
        StopPointing();
    }

    const auto [first, second] = *GetTimeskips();
    HintHourglassDrag(
        "As you already know Magic Hourglass skips time, but don't you know you can also merge them together?",
        first->Node(), second->Node());
    // WatchUntil itself ends when the first hourglass is gone, and the condition adds the second.
    // It therefore does not matter which of the two a merge leaves behind.
    co_await WatchUntil(first->Node(), [&] { return !second; });
    SetStep(1);
}

bool ShuffleTutorial::IsDue() const {
    if (!ClearScreen()) return false;
    const ShuffleButton& button = UI::Window::Get<GameWindow>()->ShuffleButton();
    return button.Active() && button.FreeSpin();
}

Routine ShuffleTutorial::Process() {
    using State = ShuffleWindow::State;
    Dialog::Show("You can test your luck and get even more bonuses!", kTop);
    co_await Lead<GameWindow, ShuffleWindow>([](GameWindow& hud) { return &hud.ShuffleButton().ButtonRect(); });

    const auto deck = UI::Window::Get<ShuffleWindow>();
    // Covers both a window that no longer exists and one that exists but is not open, so the deck
    // is never asked for its state after it has gone.
    const auto closed = [&] { return !deck || !deck->IsOpen(); };
    // Builds a condition that holds once the window is closed or is in any state but the given
    // one. The state is copied because the parameter is gone when the condition runs, while deck
    // and closed live on in the coroutine. A state that has already passed ends the wait at once.
    const auto leaves = [&](State state) { return [&, state] { return closed() || deck->CurrentState() != state; }; };
    // Every wait below also ends on closing, so this test is repeated after each one before the
    // next step is recorded.
    if (closed()) co_return;
    SetStep(1);

    Dialog::Show("There are Crystals, Magic Hourglasses and even Dragons in the Deck of Fortune.", kTop);
    co_await PointUntil(In<ShuffleWindow>(&ShuffleWindow::StartSpinRect), leaves(State::Start));
    if (closed()) co_return;
    StopAll();
    SetStep(2);

    co_await WaitFor(leaves(State::Shuffle));
    if (closed()) co_return;
    SetStep(3);

    Dialog::Show("Now make a guess and pick your Fortune Card to get a bonus.", kTop);
    // Only the spotlight is set, over all the cards: the hand was taken down by StopAll, so no
    // single card is suggested.
    Mask::Set(deck->CardsRect());
    co_await WaitFor(leaves(State::WaitCardClick));
    if (closed()) co_return;
    Mask::Stop();
    SetStep(4);

    co_await WaitFor(leaves(State::ShowingCard));
    if (!closed()) SetStep(5);
}

bool SpellCastTutorial::IsDue() const {
    const auto caster = ClearScreen() ? CellObject::Find<SpellCaster>() : nullptr;
    return caster && caster->Attacks() > 0;
}

Routine SpellCastTutorial::Process() {
    const auto caster = CellObject::Find<SpellCaster>();
    const auto target = GetDestructable(*caster);
    // With nothing to aim at there is no drag to show, and the lesson ends without recording its
    // step.
    if (!target) co_return;
    Dialog::Show(
        "Drag the cursor to desired location - acquired Princess will help us to conquer this Kingdom with her magic.",
        kTop);
    Hand::Swipe(caster->Node(), target->Node());
    Mask::Set(caster->Node());
    LookAt(caster->Node());

    // An attack may also be gained meanwhile, so each frame is compared with the one before.
    for (int attacks = caster->Attacks(); caster && target; attacks = caster ? caster->Attacks() : 0) {
        // An aim that was given up may have scrolled the board away.
        KeepInView(caster->Node());
        co_await NextFrame();
        // Fewer attacks than a frame ago means that one was cast. If 1 grows to 2 and then falls
        // back to 1, the fall is noticed, whereas a comparison with the starting 1 would miss it.
        if (caster && caster->Attacks() < attacks) co_return SetStep(1);
    }
}

} // namespace Emberfold
