/*
 * Drives the running mini-game through its rules: pieces are placed on a cleared board, moved by
 * simulated fingers or direct calls, and then read back from the board, the stats or the saved
 * preferences. Begin comes first in each test, because it starts the game and diverts two of its
 * windows into fields of the fixture. Time moves in separate ways: Step runs frames, Execute
 * advances the rules by milliseconds, and Pass takes seconds for the timers that Execute leaves
 * alone. The later tests wall the nest in to provoke a lack of room, or stand a fake store behind
 * the purchaser to follow a payment from the request to its confirmation.
 */
#include "engine/platform/database.h"
#include "engine/platform/screen.h"
#include "foundation/storage/prefs_extra.h"
#include "minigame/model/camera/main_camera.h"
#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/cards/income_multiplicator.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/common/external_doser.h"
#include "minigame/model/dragons/damage_process.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/eggs/auto_egg_spawner.h"
#include "minigame/model/eggs/egg.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/eggs/random_egg.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/lootboxes/board_lootboxes.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"
#include "minigame/model/save/override_prefs.h"
#include "minigame/model/screens.h"
#include "minigame/model/spell/spell_caster.h"
#include "minigame/model/store/purchase_applyer.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/model/store/store_catalog.h"
#include "minigame/model/store/store_free_lootbox.h"
#include "minigame/ui/markers/piece_markers.h"
#include "minigame/ui/services/analytics_sender.h"
#include "minigame/ui/store/free_timeskip.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/windows/plain_windows.h"
#include "support/emberfold_test.h"

namespace {

using namespace Emberfold;
using Money::CurrencyType;

/// The running game on an empty board, with no window answering the rules.
class EmberfoldRules : public EmberfoldTest {
protected:
    // The order matters: the castle has to be current before its board is cleared, and the game
    // has to be started before its screens can be rewired.
    void Begin(int castle = 1) {
        StartEmberfold();
        GoToCastle(castle);
        ClearBoard();
        // The game's own handlers are removed before the recording ones are added. Otherwise a
        // real window would open as well, and an open window can keep touches from the board.
        Screens::Instance()->LootboxOpenWindow.Clear();
        Screens::Instance()->LootboxOpenWindow.Add([this](LootboxType type) { chests.push_back(type); });
        Screens::Instance()->TimeskipWindow.Clear();
        Screens::Instance()->TimeskipWindow.Add([this](const BigInteger& time) { skipped += time; });
    }

    // The pieces these helpers return are the same objects the board holds, so later expectations
    // compare identity and not merely type or level.
    Ref<Digger> Dragon(Vec2i cell, int level) { return Place<Digger>(ContentType::Dragon, cell, level); }
    // Health is set after placing and replaces whatever the piece came with, so the damage sums in
    // the tests start from a known number.
    Ref<Destructable> Rock(Vec2i cell, int health) {
        const auto rock = Place<Destructable>(ContentType::Rock1x1V1, cell);
        rock->SetHealth(health);
        return rock;
    }
    static void Give(const BigInteger& gold) { Currency::AddTo(CurrencyType::Gold, gold); }

    // Kept in the order in which the game asked for the window, so a test can check the sequence
    // as well as the contents.
    std::vector<LootboxType> chests;
    // A sum over all requests: one hourglass of 120'000 ms and two of 60'000 ms look the same
    // here, so tests must also check which pieces are left.
    BigInteger skipped;
};

// A piece two cells long turns around its origin {4, 4}, so the second cell walks through the four
// neighbours. The rest checks that a refused change leaves the board as it was and raises no
// event.
TEST_F(EmberfoldRules, FootprintsTurnExactlyAndWhatDoesNotFitIsRefused) {
    Begin();
    Board& board = *Board::Instance();
    const auto rock = Place(ContentType::Rock2x1V1, {4, 4});
    const auto bush = Place(ContentType::Bush1x1V1, {8, 0});
    for (const auto& [angle, covered] : {std::pair(Angle::Right, Vec2i(4, 3)),
                                         {Angle::Back, {3, 4}},
                                         {Angle::Left, {4, 5}},
                                         {Angle::Forward, {5, 4}}}) {
        board.MoveObject(*rock, {4, 4}, angle);
        EXPECT_EQ(rock->Configuration().Angle(), angle);
        EXPECT_EQ(At(covered), rock);
    }
    // The origin moves onto the cell that the piece itself covered with its second half. Its own
    // footprint must not count as an obstacle, and the old origin has to be released.
    board.MoveObject(*rock, {5, 4});
    EXPECT_FALSE(At({4, 4}));

    // Three refusals follow. Swapped to {8, 0}, the rock would reach past the last column, 8.
    // Moved to {7, 0}, it would cover the bush. The coin's cell {6, 4} is the rock's second cell.
    // A refused swap must not leave one piece moved.
    int changes = 0;
    board.Changed.Add(rock.Get(), [&] { ++changes; });
    board.FlipObjects(*rock, *bush);
    board.MoveObject(*rock, {7, 0});
    EXPECT_FALSE(board.SpawnObject({6, 4}, Angle::Forward, ContentFactory::Instance().Get(ContentType::Coin)));
    EXPECT_EQ(changes, 0);

    // The first ring wins, although a cell of the second is nearer.
    const auto open = [](const Board::Cell& cell) {
        return std::ranges::count(GridPoints{{5, 3}, {4, 6}}, WorldToGrid(cell.Node().Position())) > 0;
    };
    // The search starts from cell {4, 4}. The cell {5, 3} touches it diagonally and lies in ring
    // one, while {4, 6} lies in ring two, although its centre is closer to the given point near
    // the upper edge of the start cell.
    EXPECT_EQ(board.GetClosestPoint({9, 0, 9.99f}, 3, open), Vec2i(5, 3));
    // A limit of 1 does not reach ring one, so the result is empty and not the nearest cell
    // outside the limit.
    EXPECT_EQ(board.GetClosestPoint({9, 0, 9.99f}, 1, open), std::nullopt);
}

// A level 2 dragon deals 3 damage per millisecond and a level 1 dragon 1. Together they need 2'000
// / 4 = 500 ms for the weak rock. Of the 1'500 ms, 1'000 remain, in which the first dragon alone
// takes 3'000 from the strong one.
TEST_F(EmberfoldRules, DragonsShareATargetAndMoveOnWithinOneStepOfTheClock) {
    Begin();
    const auto strong = Rock({4, 5}, 100'000);
    const auto weak = Rock({5, 4}, 2'000);
    const auto first = Dragon({4, 4}, 2);
    Dragon({6, 4}, 1);
    EXPECT_EQ(first->Goal(), weak);
    EXPECT_EQ(DamageProcess::GetTimeLeft(*weak), BigInteger(500));

    // One call spans the death of a target. The step has to be split at that moment, or the damage
    // of the remaining 1'000 ms would be lost or go to the dead rock.
    EXPECT_EQ(Executor::Execute(1500), 1500);
    EXPECT_FALSE(At({5, 4}));
    EXPECT_EQ(weak->Health(), 0);
    EXPECT_EQ(strong->Health(), 100'000 - 3 * 1000);

    // The new neighbour has only 1 health, far less than the current goal, and the board changes
    // once more after it. Neither may make the dragon turn away from a target that still stands.
    Rock({3, 4}, 1);
    Dragon({0, 0}, 1);
    EXPECT_EQ(first->Goal(), strong) << "it keeps to its side";
}

// The drags build on each other: each starts from the cell where the one before left its piece, so
// reordering them breaks the later ones.
TEST_F(EmberfoldRules, DragsMergeSwapPushAndCollectButNeverPassAGate) {
    Begin();
    Dragon({2, 4}, 3);
    Dragon({6, 4}, 3);
    DragCell({2, 4}, {6, 4});
    // Asserted, because the level check below reads the piece that is left after the merge. Two
    // dragons of level 3 become one of level 4 on the cell where the drag ends.
    ASSERT_EQ(Digger::TotalDiggers(), 1);
    const auto merged = At<Digger>({6, 4});
    EXPECT_EQ(merged->GetLevel(), 4);

    // Levels 1 and 4 cannot merge. As the two cells are neighbours, the pieces trade places.
    const auto small = Dragon({5, 4}, 1);
    DragCell({5, 4}, {6, 4});
    EXPECT_EQ(At<Digger>({5, 4}), merged);
    EXPECT_EQ(At<Digger>({6, 4}), small);

    // Here the cells are far apart, so the occupant is pushed to the neighbouring cell {2, 6} and
    // does not travel to the distant cell the dragon came from.
    const auto hourglass = Place<TimeskipDrop>(ContentType::TimeSkip, {1, 6}, 1);
    DragCell({6, 4}, {1, 6});
    EXPECT_EQ(At<Digger>({1, 6}), small);
    EXPECT_EQ(At<TimeskipDrop>({2, 6}), hourglass);

    Place<IDatable>(ContentType::Coin, {7, 2})->SetData(Json::Parse(R"({"Amount":70})"));
    DragCell({1, 6}, {7, 2});
    EXPECT_EQ(At<Digger>({7, 2}), small);
    EXPECT_EQ(Gold(), 70);

    // The gate's own row still belongs to the near side, hence the limit of 8 and not 7 for a drop
    // aimed at row 11.
    Place<Destructable>(ContentType::Gate, {4, 8}, 20);
    DragCell({7, 2}, {4, 11});
    EXPECT_LE(small->BoardOrigin().y, 8);

    Place(ContentType::TimeSkip, {7, 6}, 1);
    Place(ContentType::StartMine, {4, 1});
    // The two hourglasses are merged first and the result is then spent on the mine. The time
    // arrives as 120'000 ms through the diverted window, and no hourglass may stay behind.
    DragCell({2, 6}, {7, 6});
    DragCell({7, 6}, {4, 1});
    EXPECT_EQ(skipped, 120'000);
    EXPECT_FALSE(CellObject::Find<TimeskipDrop>());
}

TEST_F(EmberfoldRules, APieceLetGoFarBeyondAGateGoesBackToItsCell) {
    Begin();
    // Every cell before the gate lies more than ten rings from the last row. On the way there the finger pushes the
    // dragon that stands on the gate's row: next to the dragged piece's cell, which a swap would take, or further.
    for (const int gateRow : {1, 2}) {
        for (const auto kind : {ContentType::Dragon, ContentType::TimeSkip}) {
            ClearBoard();
            Place<Destructable>(ContentType::Gate, {4, gateRow}, 20);
            const std::vector<std::pair<Vec2i, Ref<Digger>>> standing = {{{0, 0}, Dragon({0, 0}, 1)},
                                                                         {{6, gateRow}, Dragon({6, gateRow}, 1)},
                                                                         {{7, gateRow}, Dragon({7, gateRow}, 1)}};
            // Level 2 differs from the level 1 dragons in the way, so the dragged dragon cannot
            // merge with one of them, which would hide a wrong push or swap.
            const auto dragged = Place(kind, {6, 0}, 2);
            DragCell({6, 0}, {6, 14});
            SCOPED_TRACE(testing::Message() << engine::EnumName(kind) << ", the gate on row " << gateRow);
            EXPECT_EQ(At({6, 0}), dragged);
            // Pushes made along the way have to be undone too: the dragons are compared by
            // identity with the cells they had before the drag.
            for (const auto& [cell, dragon] : standing) {
                EXPECT_EQ(At<Digger>(cell), dragon) << "the dragon at " << cell.x << ", " << cell.y;
            }
        }
    }

    // Brought back from there straight onto a free cell, the dragon has no side of its own, nor that of the dragon it
    // pressed against on the way and let go of.
    ClearBoard();
    Place<Destructable>(ContentType::Gate, {4, 2}, 20);
    const auto pressed = Dragon({6, 2}, 1);
    // Without this the later check for an empty angle would prove nothing, since the dragged
    // dragon could not have picked up a side from this one.
    ASSERT_TRUE(pressed->PreferredAngle) << "it faces the gate";
    const auto dragged = Dragon({6, 0}, 2);
    engine::InputFeed::FingerDown(0, ScreenPointOf({6, 0}));
    Step();
    // The finger presses against the dragon behind the gate's row, goes far beyond, and returns to
    // a free cell in one touch. Frames between the moves let the board react to each position
    // before the next one.
    for (const Vec2i& cell : {Vec2i{6, 3}, {6, 14}, {1, 0}}) {
        engine::InputFeed::FingerMove(0, ScreenPointOf(cell));
        Step(2);
    }
    engine::InputFeed::FingerUp(0);
    Step(2);
    EXPECT_EQ(At<Digger>({1, 0}), dragged);
    EXPECT_EQ(dragged->PreferredAngle, std::nullopt);
    EXPECT_EQ(At<Digger>({6, 2}), pressed);
}

// Shows three things that keep an egg closed or open it: the length of the touch, a window above
// the board, and the finger's position taken afresh for each touch.
TEST_F(EmberfoldRules, OnlyAShortStillTouchOnAnOpenBoardTaps) {
    Begin();
    const auto touch = [&](Vec2i cell, int frames) {
        engine::InputFeed::FingerDown(0, ScreenPointOf(cell));
        Step(frames);
        engine::InputFeed::FingerUp(0);
        Step(2);
    };
    Place(ContentType::EggDragon, {2, 4}, 2);
    Place(ContentType::EggDragon, {6, 4}, 1);
    // Held for 60 frames without moving, the touch is too long for a tap, so both eggs are still
    // there.
    touch({6, 4}, 60);
    EXPECT_EQ(Egg::TotalEggs(), 2);

    UI::Window::Spawn<BlockerWindow>();
    touch({2, 4}, 3);
    EXPECT_EQ(Egg::TotalEggs(), 2);
    UI::Window::Destroy<BlockerWindow>();

    // The long touch leaves the finger's last position at {6, 4}. If the one-frame touch were
    // measured from there, it would look like a long drag and the egg at {2, 4} would not hatch.
    touch({6, 4}, 60);
    touch({2, 4}, 1);
    EXPECT_EQ(At<Digger>({2, 4})->GetLevel(), 2) << "a touch of one frame has a position of its own";
    EXPECT_TRUE(At<Egg>({6, 4}));
}

TEST_F(EmberfoldRules, ATapIsShortAndMovesLessThanADragInScreenWidths) {
    // The table brackets both limits: 9 frames tap while 15 do not, and 5 % of the width taps
    // while 8 % does not, along either axis.
    Begin();
    struct Case {
        Vec2i cell;
        int frames;
        Vec2 move;
        bool taps;
    };
    // Vertical moves are measured in widths too: 8 % of the width is less than 4 % of this screen's height.
    for (const auto& [cell, frames, move, taps] : {Case{{1, 6}, 9, {0.05f, 0}, true},
                                                   {{3, 6}, 9, {0, 0.05f}, true},
                                                   {{5, 6}, 15, {0, 0}, false},
                                                   {{7, 6}, 9, {0.08f, 0}, false},
                                                   {{4, 9}, 9, {0, 0.08f}, false}}) {
        // Each case has a cell of its own, so an egg that stayed closed or a dragon that hatched
        // earlier cannot affect the next one.
        Place(ContentType::EggDragon, cell, 1);
        // Centred on the egg, so that the finger ends on it whether or not it moved far.
        const Vec2 path = move * engine::Screen::Size().x;
        // For a move of 0.08 the finger starts 0.04 widths before the centre and ends 0.04 after
        // it. A missing tap is then due to the distance and not to the finger having left the egg.
        const Vec2 from = ScreenPointOf(cell) - path / 2.f;
        engine::InputFeed::FingerDown(0, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            // The path is spread evenly over the frames and reaches its full length in the last
            // one, because frame / frames is then exactly 1.
            engine::InputFeed::FingerMove(0, from + path * (static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
        engine::InputFeed::FingerUp(0);
        Run(1);
        EXPECT_EQ(static_cast<bool>(At<Digger>(cell)), taps) << frames << " frames, moved " << move.x << ", " << move.y;
    }
}

// The camera pans along one axis: the sideways 60 pixels of the drag leave x unchanged, while y
// follows the finger by 150 within a tolerance of 25.
TEST_F(EmberfoldRules, TheGroundFollowsAPanUntilTheBoardEnds) {
    Begin();
    const Vec2 grip = ScreenPointOf({4, 8});
    Drag(grip, grip - Vec2(-60, 150));
    EXPECT_NEAR(ScreenPointOf({4, 8}).y, grip.y - 150, 25);
    EXPECT_FLOAT_EQ(ScreenPointOf({4, 8}).x, grip.x);
    // Four more long drags ask for more than the board has, so the camera must come to rest
    // exactly at its limit.
    for (int i = 0; i < 4; ++i) Drag(grip, grip - Vec2(0, 300));
    EXPECT_FLOAT_EQ(MainCamera::Instance()->Node().Position().z, 24);
}

TEST_F(EmberfoldRules, EggsGrowDearerAndBetterUpToTheLimit) {
    Begin();
    const auto nest = Place<EggSpawner>(ContentType::EggSpawner, {4, 1});
    // The first egg costs more than 7, so this gold is not enough. The large sum given next takes
    // money out of the question, leaving only the limit on pieces to stop the spawning.
    Give(7);
    EXPECT_FALSE(nest->CanSpawn());
    Give(BigInteger::Pow(10, 12));
    // Twelve attempts yield ten eggs, as the last two meet the limit of ten and must do nothing.
    for (int i = 0; i < 12; ++i) nest->Spawn();
    ASSERT_EQ(Egg::TotalEggs(), 10);
    // The ninth egg is the first of level 2: index 7 is the eighth egg laid and index 8 the ninth.
    EXPECT_EQ(Roster<Egg>::All()[7]->GetLevel(), 1);
    EXPECT_EQ(Roster<Egg>::All()[8]->GetLevel(), 2);

    nest->SetData(Json::Parse(R"({"SpawnsCount":30})"));
    // 2^63 is one more than a signed 64-bit integer can hold, so the price has to be computed in
    // big integers all the way.
    EXPECT_EQ(nest->GetSpawnPrice(), BigInteger::Pow(2, 63));
}

// Two timers run side by side in the nest: one lays ordinary eggs after the spawn delay, the other
// brings a random egg 31 seconds after the last one was taken.
TEST_F(EmberfoldRules, TheNestLaysByItselfAndAShortenedDelayStepsNothingBack) {
    Begin(6);
    const auto nest = Place<AutoEggSpawner>(ContentType::EggSpawner, {4, 1});
    Executor::Execute(nest->GetSpawnDelay() - 1000);
    EXPECT_EQ(RandomEgg::Total(), 1);
    EXPECT_EQ(Egg::TotalEggs(), 0);

    const auto rock = Rock({0, 9}, 50'000);
    Dragon({0, 8}, 1);
    // The egg is still 1'000 ms away when the card shortens the delay, which puts its due time in
    // the past. It must be laid at once, without the clock running backwards.
    CardsInventory::Instance()->AddSubcards({CardType::DragonsIdleSpawnDelay, CardRarity::Uncommon}, 1);
    EXPECT_EQ(Executor::Execute(10), 10);
    EXPECT_EQ(Egg::TotalEggs(), 1);
    // The level 1 dragon deals 1 damage per millisecond, so its target doubles as a clock: exactly
    // 10 ms have passed for the other pieces.
    EXPECT_EQ(rock->Health(), 50'000 - 10);

    // Taking the egg restarts its timer: after 30'999 ms there is none yet, and one more
    // millisecond brings it.
    CellObject::Find<RandomEgg>()->Tap();
    Executor::Execute(30'999);
    EXPECT_EQ(RandomEgg::Total(), 0);
    Executor::Execute(1);
    EXPECT_EQ(RandomEgg::Total(), 1);
}

TEST_F(EmberfoldRules, ABastionHoldsOneCycleUntilAutomatedAndDoublesAtLevelTen) {
    Begin();
    const auto castle = Place<MineContainer>(ContentType::MineContainer, {4, 4});
    castle->SetData({{CardType::CrowOrderIncome, CardRarity::Common}, 1, LootboxType::Iron});
    // The damage breaks the container, and the mine takes its place on the same cell. That is why
    // it is looked up on the board afterwards.
    castle->_destructable->TakeDamage(1000);
    const auto mine = At<Mine>({4, 4});
    Executor::Execute(80'000);
    EXPECT_FALSE(mine->CanClaim());

    mine->Activate();
    // A cycle lasts 8'000 ms, so ten would fit into this time. Without automation the mine stops
    // after the first and waits for the claim, which pays 400 once.
    Executor::Execute(80'000);
    mine->Claim();
    EXPECT_EQ(Gold(), 400);
    mine->Automate();
    // The boost doubles 400 to 800, and ten automated cycles pay 8'000. Although it was bought for
    // 60 seconds, it covers all 80, because Execute does not use up its time.
    IncomeMultiplicator::AddTime(60'000);
    Executor::Execute(80'001);
    EXPECT_EQ(Gold(), 400 + 10 * 800);

    // Now the boost runs out, so the income checked below comes from the level alone: 400 for each
    // of ten levels, doubled at the tenth.
    Pass(61);
    Give(1'000'000);
    EXPECT_THAT(mine->LevelUpMany(), testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_EQ(mine->GetLevel(), 10);
    EXPECT_EQ(mine->GetIncome(), 400 * 10 * 2);
}

// Compares the stats of an empty inventory with those of cards at level 3. Cards of different
// kinds multiply, add or subtract, and the text shown on each card has to agree with the stat it
// produces.
TEST_F(EmberfoldRules, EachKindOfCardChangesItsStatByItsLevel) {
    Begin();
    const auto stats = PlayerStats::Instance();
    const auto inventory = CardsInventory::Instance();
    // Any cards the game started with are dropped, so the numbers below are the bare base values.
    inventory->SetData({});
    EXPECT_EQ(stats->DragonsLimit(), 10);
    EXPECT_EQ(stats->DiggerDamageCounter(), 1);
    EXPECT_EQ(stats->DropPercent(), 100);
    EXPECT_EQ(stats->EggPricePercent(), 100);
    EXPECT_EQ(stats->GetMineCycleTimeMS(CardType::StartingWillageIncome), 2000);
    EXPECT_EQ(stats->GetMineIncome(CardType::StartingWillageIncome), 3);
    EXPECT_EQ(stats->GetPrincessDamage(CardType::PrincessDamage), 750'000);
    // A type that is no order gets the neutral numbers.
    EXPECT_EQ(stats->GetMineCycleTimeMS(CardType::DropChance), 1000);
    EXPECT_EQ(stats->GetMineIncome(CardType::DropChance), 1);
    EXPECT_EQ(stats->GetMineUpgradePrice(CardType::DropChance), 1);

    const struct {
        CardSignature card;
        const char* chars;
    } atLevelThree[] = {
        {{CardType::StartingWillageIncome, CardRarity::Common}, "x64"},
        {{CardType::DropChance, CardRarity::Common}, "+120%"},
        {{CardType::AllMinesIncome, CardRarity::Uncommon}, "x27"},
        {{CardType::DragonsDamage, CardRarity::Rare}, "x8"},
        {{CardType::AllMinesCycleSpeed, CardRarity::Rare}, "+15%"},
        {{CardType::PrincessDamage, CardRarity::Legendary}, "14.50K"},
        {{CardType::DragonsLimit, CardRarity::Uncommon}, "+3"},
        {{CardType::DragonsIdleSpawnDelay, CardRarity::Uncommon}, "-90 sec"},
    };
    std::vector<CardData> owned;
    for (const auto& [card, chars] : atLevelThree) {
        EXPECT_EQ(CardCatalog::Instance().Get(card)->GetChars(3), chars) << card.ToString();
        owned.push_back({card, 3});
    }
    inventory->SetData(owned);
    // The card for this one order and the card for all mines multiply each other: 3 * 64 * 27 =
    // 5'184.
    EXPECT_EQ(stats->GetMineIncome(CardType::StartingWillageIncome), 3 * 64 * 27);
    EXPECT_EQ(stats->DropPercent(), 220);
    EXPECT_EQ(stats->DiggerDamageCounter(), 8);
    // The speed bonus is taken off the length: 15 percent of 2'000 ms leaves 1'700.
    EXPECT_EQ(stats->GetMineCycleTimeMS(CardType::StartingWillageIncome), 1700);
    EXPECT_EQ(stats->GetPrincessDamage(CardType::PrincessDamage), 14'500'000);
    EXPECT_EQ(stats->DragonsLimit(), 13);
    EXPECT_EQ(stats->AutoSpawnDelayBonusMs(), 90'000);

    // However fast the bastions get, a cycle keeps 3 percent of its length.
    owned[4].Level = 40;
    // Index 4 is the cycle speed card, so the order of the table above matters here. At level 40
    // the bonus would leave nothing of the cycle, and the floor applies: 3 percent of 60'000 ms is
    // 1'800.
    inventory->SetData(owned);
    EXPECT_EQ(stats->GetMineCycleTimeMS(CardType::FrogOrderIncome), 1800);

    const auto limit = CardCatalog::Instance().Get({CardType::DragonsLimit, CardRarity::Uncommon});
    // The range leaves out its start and includes its end: from level 1 to 3 one pays for levels 2
    // and 3, and from 3 to 3 nothing.
    EXPECT_EQ(limit->GetRequriedSubcardsCount(1, 3),
              limit->GetRequriedSubcardsCount(2) + limit->GetRequriedSubcardsCount(3));
    EXPECT_EQ(limit->GetRequriedSubcardsCount(3, 3), 0);
    inventory->AddSubcards(limit->Signature(), 100);
    // Raising the card spends only the price of level 4, keeps the rest of the 100 subcards, and
    // shows in the stats without another call.
    inventory->UpCard(limit->Signature());
    EXPECT_EQ(inventory->GetCardData(limit->Signature())->Level, 4);
    EXPECT_EQ(inventory->GetCardData(limit->Signature())->SubcardsCount, 100 - limit->GetRequriedSubcardsCount(4));
    EXPECT_EQ(stats->DragonsLimit(), 14);
}

TEST_F(EmberfoldRules, AGateMovesTheCampAndTheExitWaitsForEveryBastion) {
    Begin();
    const auto nest = Place(ContentType::EggSpawner, {4, 1});
    const auto den = Place(ContentType::StartMine, {1, 1});
    const auto gate = Place<Gate>(ContentType::Gate, {4, 5});
    gate->SetLootboxType(LootboxType::Silver);
    gate->_destructable->TakeDamage(1000);
    At<GateOpened>({4, 5})->Open();
    // The camp settles two rows beyond the gate's row, 5 + 2 = 7, and each piece keeps its column.
    EXPECT_EQ(At({4, 7}), nest);
    EXPECT_EQ(At({1, 7}), den);

    // A locked chest takes two steps: damage turns it into an unlocked one on the same cell, and
    // consuming that one asks for the window.
    Place<Destructable>(ContentType::IronLockedLootbox, {0, 0})->TakeDamage(1000);
    At<UnlockedLootbox>({0, 0})->Consume();
    EXPECT_THAT(chests, testing::ElementsAre(LootboxType::Silver, LootboxType::Iron));

    const auto castle = Place<Destructable>(ContentType::MineContainer, {7, 11});
    const auto exit = Place<GigaGateOpened>(ContentType::GigaGateOpened, {4, 14});
    EXPECT_FALSE(exit->CanMoveOnNextLevel());
    castle->TakeDamage(1000);
    // Breaking the container is not enough, as the mine it leaves behind still has to be
    // activated. Until then opening the exit must do nothing.
    exit->Open(nullptr);
    EXPECT_FALSE(exit->ActiveOpening());
    At<Mine>({7, 11})->Activate();
    EXPECT_TRUE(exit->CanMoveOnNextLevel());
}

TEST_F(EmberfoldRules, TheSpellHitsEachPieceOnceAndRechargesOneAttackAtATime) {
    Begin();
    const auto caster = Place<SpellCaster>(ContentType::SpellSource, {7, 1});
    // Aiming and casting are separate calls. The target is fixed by the first, so finishing
    // without it has no place to strike.
    const auto cast = [&](Vec2i cell) {
        caster->StartAim(GridToWorld(cell));
        caster->FinishAim();
    };
    const auto rock = Place<Destructable>(ContentType::Rock3x3V1, {4, 8});
    rock->SetHealth(2'000'000);
    cast({4, 8});
    cast({1, 1});
    EXPECT_EQ(caster->Attacks(), 3) << "neither touches both open ground and a target";

    // The spell overlaps several cells of this large rock but may count it once: 2'000'000 -
    // 750'000 = 1'250'000.
    cast({4, 7});
    EXPECT_EQ(rock->Health(), 1'250'000);
    Executor::Execute(3'600'000);
    // The second cast comes one hour into the recharge of the first and must not restart it. After
    // two more hours the three-hour recharge is complete: one attack is back, two are ready, and
    // the next recharge begins at 0.
    cast({4, 7});
    Executor::Execute(7'200'000);
    EXPECT_EQ(caster->Attacks(), 2);
    EXPECT_EQ(caster->Charge(), 0);
}

TEST_F(EmberfoldRules, FreeChestsComeBackAndAnHourglassNeedsACell) {
    Begin();
    const auto free = StoreFreeLootbox::Instance();
    for (int i = 0; i < 3; ++i) free->Substract();
    // One chest returns every four hours. Nine hours bring two back and leave one hour of progress
    // on the third, so three hours remain. Taking another chest must not reset that progress.
    Pass(9 * 3600);
    EXPECT_EQ(free->AvalableCount(), 2);
    free->Substract();
    EXPECT_TRUE(free->NeedAd());
    EXPECT_NEAR(static_cast<double>(free->TimeLeft()), 3 * 3'600'000, 100);

    const auto hourglass = StoreCatalog::Instance().FreeTimeskip;
    // An hourglass needs a nest to land beside, so an empty board without one offers no place at
    // all.
    EXPECT_FALSE(hourglass->CanApply());
    Place(ContentType::EggSpawner, {4, 1});
    hourglass->Apply();
    EXPECT_EQ(At<TimeskipDrop>({4, 2})->Time(), 240'000);
    while (hourglass->CanApply()) hourglass->Apply();
    // The hourglasses fill nine columns by six rows apart from the nest's own cell, 53 in all.
    // This is what four rings around {4, 1} leave within the board. The loop also shows that
    // CanApply turns false once they are full.
    EXPECT_EQ(Roster<TimeskipDrop>::Count(), 9 * 6 - 1);
}

/// Walls the nest in, leaving the given cells free. Returns the walls.
std::vector<Ref<CellObject>> WallIn(EmberfoldTest& test, const std::vector<Vec2i>& free = {}) {
    std::vector<Ref<CellObject>> walls;
    // Cells are filled row by row from {0, 0}, so the first walls returned lie in the bottom row.
    // Cells that already hold a piece, such as the nest, are skipped and add nothing to the
    // result.
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (std::ranges::find(free, Vec2i(x, y)) == free.end() && !EmberfoldTest::At({x, y}))
                walls.push_back(test.Place(ContentType::ImmortalRock1x1, {x, y}));
        }
    }
    return walls;
}

TEST_F(EmberfoldRules, TheStoresGiftOfHourglassesIsHandedOutWholeOrNotAtAll) {
    Begin();
    Place(ContentType::EggSpawner, {4, 1});
    const Vec2i first(1, 3), second(7, 3);
    WallIn(*this, {first});
    StoreFreeTimeskipCounter::Add(1);
    const auto store = UI::Window::Spawn<StoreWindow>();
    const auto gift = store->Node().GetAllInChildren<StoreFreeTimeskipUI>().at(0);
    // The cells left free below are chosen for a gift of exactly two, so another size would make
    // the rest of the test meaningless.
    ASSERT_EQ(gift->_multiplicator, 2);

    // One cell for a gift of two: the notice says so.
    gift->_get->onClick();
    // Nothing may be handed out in part: the single free cell stays empty, the gift is still
    // counted as available, and the window stays open for another try.
    EXPECT_EQ(Roster<TimeskipDrop>::Count(), 0);
    EXPECT_EQ(StoreFreeTimeskipCounter::Count(), 1);
    EXPECT_TRUE(gift->_noRoom->Node().IsActiveSelf());
    EXPECT_EQ(gift->_noRoom->_text->GetText(), "This needs 2 free cells near the Nest. Free now: 1.");
    EXPECT_TRUE(UI::Window::Get<StoreWindow>());

    // It goes as soon as there is room, before anyone asks again.
    Board::Instance()->DestroyObject(*At(second));
    Step();
    EXPECT_FALSE(gift->_noRoom->Node().IsActiveSelf());
    gift->_get->onClick();
    EXPECT_TRUE(At<TimeskipDrop>(first));
    // Both cells are filled by one click, and the counter drops by one gift, not by one hourglass.
    EXPECT_TRUE(At<TimeskipDrop>(second));
    EXPECT_EQ(StoreFreeTimeskipCounter::Count(), 0);
    EXPECT_FALSE(gift->_noRoom->Node().IsActiveSelf());
}

TEST_F(EmberfoldRules, AWonPieceWithoutACellWaitsByTheNestAndComesInTheOrderWon) {
    Begin();
    const auto level = SaveLoadData::Level::Instance();
    Place(ContentType::EggSpawner, {4, 1});
    const auto walls = WallIn(*this);
    const auto& results = StoreCatalog::Instance().ShuffleResults;
    // Picks the first result of a given type from the shuffle. The type travels as an empty
    // argument because a lambda's template parameter cannot be named comfortably at the call. The
    // result is dereferenced unchecked, so the catalog has to contain one of each type asked for.
    const auto of = [&]<class Result>(std::type_identity<Result>) {
        return *std::ranges::find_if(results, [](const auto& result) { return dynamic_cast<const Result*>(&*result); });
    };
    of(std::type_identity<TimeskipShuffleResult>())->Claim({});
    of(std::type_identity<DragonShuffleResult>())->Claim({});
    const std::vector<WaitingPiece> both{{ContentType::TimeSkip, 3}, {ContentType::EggDragon, 1}};
    EXPECT_EQ(level->Waiting(), both);
    // One frame is enough for the queue to reach the preferences, so a win without a cell survives
    // a restart.
    Step();
    EXPECT_EQ(OverridePrefs<LevelData>("LevelInitilizer_save").Value().Waiting, both);

    const auto badge = MarkersRoot::Instance()->Node().GetAllInChildren<WaitingRewardsUI>().at(0);
    EXPECT_TRUE(badge->_waitingRoot->IsActiveSelf());
    EXPECT_EQ(badge->_count->GetText(), "×2");
    // The store's hourglass would have to wait behind them, so it is not sold.
    Board::Instance()->DestroyObject(*walls.at(0));
    Board::Instance()->DestroyObject(*walls.at(1));
    EXPECT_FALSE(StoreCatalog::Instance().TimeskipUnits.at(0)->CanApply());

    // With a third cell and a frame, both waiting pieces move in and one cell is left over, which
    // makes the hourglass available again.
    Board::Instance()->DestroyObject(*walls.at(2));
    Step();
    EXPECT_EQ(Roster<TimeskipDrop>::Count(), 1);
    EXPECT_EQ(Roster<Egg>::Count(), 1);
    EXPECT_TRUE(level->Waiting().empty());
    EXPECT_FALSE(badge->_waitingRoot->IsActiveSelf());
    EXPECT_TRUE(StoreCatalog::Instance().TimeskipUnits.at(0)->CanApply());

    // Whatever is still waiting when the board changes goes along.
    WallIn(*this);
    of(std::type_identity<TimeskipShuffleResult>())->Claim({});
    // The piece waits because the board has been filled again. Loading a level of another name
    // replaces the board but must carry the queue over.
    level->Dispose();
    level->Init({"Another", {9, 15}});
    EXPECT_EQ(level->Waiting(), std::vector<WaitingPiece>{both.front()});
}

/// A store that holds every payment until it is told to let go.
class HoldingStore {
public:
    // Replaces the four calls the purchaser makes to a store: buy, price, confirm and list what is
    // held. They capture this object, so it has to stay at its address for as long as the
    // purchaser may call them.
    explicit HoldingStore(std::filesystem::path preferences) : _preferences(std::move(preferences)) {
        Purchaser::SetRealization(
            [this](std::string id) {
                // The id is recorded before it is moved into the payment and whether or not the
                // purchase succeeds, so refused attempts show up as well.
                asked.push_back(id);
                return Pay(std::move(id));
            },
            [](const std::string&) { return IAPPrice(); },
            [this](const Purchaser::Payment& payment) {
                // What the device holds at this moment, as a restart would find it.
                confirmedWith.push_back(StoredCrystals());
                // With letsGo off the confirmation is noted but the payment stays in the list, as
                // if the message had been lost on its way.
                if (letsGo) std::erase_if(held, [&](const auto& kept) { return kept.receipt == payment.receipt; });
            },
            [this] { return held; });
    }

    // Reads the database file through a connection of its own and not through the game's currency,
    // so a value that was changed in memory but not yet saved is not seen. Without a stored row
    // the result is empty.
    std::string StoredCrystals() const {
        const std::string key = PrefsExtra::ComposeKey("CrystalsCurrency", "BigInteger");
        for (const auto& row : engine::Database(_preferences).Run("SELECT value FROM preferences WHERE key = ?", {key}))
            return std::get<std::string>(row[0]);
        return "";
    }

    std::vector<Purchaser::Payment> held;
    std::vector<std::string> asked, confirmedWith;
    bool pays = false, letsGo = true;

private:
    // The id is taken by value because a coroutine may outlive its caller's arguments. An empty
    // receipt stands for a purchase that was not paid. A paid one enters the held list before its
    // receipt is returned and stays there until it is confirmed.
    Task<std::string> Pay(std::string id) {
        if (!pays) co_return "";
        held.push_back({std::move(id), Format("receipt {0}", ++_receipts)});
        co_return held.back().receipt;
    }

    std::filesystem::path _preferences;
    int _receipts = 0;
};

TEST_F(EmberfoldRules, APaymentIsConfirmedOnlyOnceItsGrantIsSavedAndOnlyItsFirstUnitGrants) {
    Begin();
    HoldingStore store(folder.Path() / "phone" / "preferences.db");
    std::vector<std::string> reported;
    Analytics::AnalyticsSender::SetRealization([&](const std::string& name, const auto& parameters) {
        reported.push_back(name + " " + parameters.at("sku").AsString());
    });
    // A second unit for the same product is never reached.
    const auto applyer = engine::Scenes::Find<PurchaseApplyer>();
    // The extra unit names the same product but grants another currency, so a second grant would
    // be visible in the scales and not hidden in the crystals.
    auto scales = std::make_shared<CurrencyShuffleResult>();
    scales->_currencyType = CurrencyType::Scales;
    applyer->_units.push_back({"Again", IAPID::CristalsSet1, {scales}});

    const BigInteger crystals = Currency::GetValue(CurrencyType::Crystals);
    // The first attempt is not paid, so it must grant nothing and confirm nothing. It is still
    // reported, which is why the event appears twice at the end.
    Await(Purchaser::Buy(IAPID::CristalsSet1));
    EXPECT_EQ(Currency::GetValue(CurrencyType::Crystals), crystals);
    EXPECT_TRUE(store.confirmedWith.empty());
    store.pays = true;
    Await(Purchaser::Buy(IAPID::CristalsSet1));
    EXPECT_EQ(Currency::GetValue(CurrencyType::Crystals), crystals + 80);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Scales), 0);
    // The stored value at the moment of confirming already includes the 80 crystals. If confirming
    // came before saving, the old amount would stand here and a crash in between would lose the
    // purchase.
    EXPECT_THAT(store.confirmedWith, testing::ElementsAre(ToText(crystals + 80)));
    EXPECT_TRUE(store.held.empty());
    EXPECT_THAT(store.asked, testing::ElementsAre("CristalsSet1", "CristalsSet1"));
    EXPECT_THAT(reported, testing::ElementsAre("dragons_shopBuy CristalsSet1", "dragons_shopBuy CristalsSet1"));
}

TEST_F(EmberfoldRules, APaymentThatTheStoreStillHoldsIsGrantedOnceABoardIsThereAndNeverAgain) {
    Begin();
    HoldingStore store(folder.Path() / "phone" / "preferences.db");
    const auto level = SaveLoadData::Level::Instance();
    const auto reload = [&] {
        // The name is copied before the level is disposed, because it is read from the level
        // itself.
        const LevelData same{level->LevelName(), {9, 15}};
        level->Dispose();
        level->Init(same);
    };
    const BigInteger crystals = Currency::GetValue(CurrencyType::Crystals);
    // The first id is in lower case and must still find its product. The second belongs to no
    // product known here, so it has to be neither granted nor confirmed and stays with the store
    // until the end.
    store.held = {{"cristalsset2", "held"}, {"gems_small", "the main game's"}};
    const auto settled = Purchaser::Settlement("held");

    // Without a board it waits.
    level->Dispose();
    Purchaser::SettleHeld();
    EXPECT_EQ(Currency::GetValue(CurrencyType::Crystals), crystals);
    EXPECT_TRUE(store.confirmedWith.empty());
    EXPECT_FALSE(settled.IsDone());
    // Loading the board settles held payments by itself, without another call to SettleHeld.
    level->Init({level->LevelName(), {9, 15}});
    EXPECT_EQ(Currency::GetValue(CurrencyType::Crystals), crystals + 450);
    ASSERT_EQ(store.confirmedWith.size(), 1);
    EXPECT_EQ(settled.Result(), ReceiptValidationResult::Success);

    // The store did not hear of it, as when the game is killed right then: it is confirmed again, not granted.
    store.letsGo = false;
    store.held.push_back({"CristalsSet1", "killed before confirming"});
    // The grant of 80 brings the total to 530, but the store keeps the payment. The next load
    // meets the same receipt again and has to recognise it from what was saved.
    reload();
    EXPECT_EQ(Currency::GetValue(CurrencyType::Crystals), crystals + 530);
    store.letsGo = true;
    const auto confirmedOnly = Purchaser::Settlement("killed before confirming");
    reload();
    EXPECT_EQ(confirmedOnly.Result(), ReceiptValidationResult::AlreadyPurchased);
    // One more load changes nothing, as the confirmed payment has left the list and only the
    // foreign one remains.
    reload();
    EXPECT_EQ(Currency::GetValue(CurrencyType::Crystals), crystals + 530);
    EXPECT_EQ(store.held.size(), 1);
    EXPECT_EQ(store.held.front().productId, "gems_small");
}

TEST_F(EmberfoldRules, OnlyASavedBoardOfTheSameVersionAndLevelIsTakenBack) {
    Begin();
    const auto level = SaveLoadData::Level::Instance();
    const LevelData start{level->LevelName(), {9, 15}};
    int incompatible = 0;
    level->NonCompatibleLevelFounded.Add(&log, [&] { ++incompatible; });
    // Reports whether the dragon at {2, 2} came back, which tells a restored board from a default
    // one.
    const auto reload = [&](const LevelData& data) {
        level->Dispose();
        level->Init(data);
        return static_cast<bool>(At<Digger>({2, 2}));
    };

    Dragon({2, 2}, 4);
    EXPECT_TRUE(reload(start));
    // A board saved under another name is simply not used. It does not count as incompatible, so
    // the event stays silent.
    EXPECT_FALSE(reload({"Another", {9, 15}}));
    EXPECT_EQ(incompatible, 0);

    Dragon({2, 2}, 4);
    level->Save();
    // The version is overwritten after saving, and the level saved is already the one loaded next.
    // The name matches and only the version can be the reason for the refusal.
    OverridePrefs<int>("Level_lastSaveVersion").SetValue(2);
    EXPECT_FALSE(reload({"Another", {9, 15}}));
    EXPECT_EQ(incompatible, 1);
    EXPECT_EQ(log.Count("Non Compatible Level Founded, load default. Data version: 2, Save name: Another"), 1);

    // A damaged board is no board at all.
    Dragon({2, 2}, 4);
    level->Save();
    // A number is stored where a whole board is expected, so reading it fails, is logged, and
    // falls back to the default board.
    OverridePrefs<int>("LevelInitilizer_save").SetValue(5);
    EXPECT_FALSE(reload({"Another", {9, 15}}));
    EXPECT_EQ(log.TakeErrors("LevelInitilizer_save is malformed"), 1);

    const LevelCatalog& catalog = LevelCatalog::Instance();
    std::string last = catalog.GetFirstName();
    // One step fewer than there are levels leads from the first name to the last. One more step
    // must wrap around to the first.
    for (int i = 1; i < catalog.LevelsCount(); ++i) last = catalog.GetNextName(last);
    EXPECT_EQ(catalog.GetIndex(last), catalog.LevelsCount() - 1);
    EXPECT_EQ(catalog.GetNextName(last), catalog.GetFirstName());
    // An unknown name is treated like the start of the list, and asking for its data gives an
    // empty placeholder board and not a failure.
    EXPECT_EQ(catalog.GetNextName("Nowhere"), catalog.GetFirstName());
    EXPECT_EQ(catalog.GetIndex("Nowhere"), 0);
    const LevelData dummy = catalog.Get("Nowhere");
    EXPECT_EQ(dummy.Name, "Dummy");
    EXPECT_EQ(dummy.BoardResolution.ToString(), "x:9 y:18");
    EXPECT_TRUE(dummy.Cells.empty());
}

TEST_F(EmberfoldRules, AMalformedRecordCostsOnlyItself) {
    Begin();
    const auto level = SaveLoadData::Level::Instance();
    level->Dispose();
    // The five records fail in different ways: an unknown part beside a valid one, a list in place
    // of a level, a cell far off the board with an odd angle, an unknown type, and finally a sound
    // one. It comes last to show that loading goes on after the failures.
    level->Init(FromJson<LevelData>(Json::Parse(R"({"Name":"Damaged","BoardResolution":{"x":9,"y":9},"Cells":[
        {"ContentType":2,"BoardOrigin":{"x":1,"y":1},"Sub":{"Nothing":{},"Digger":{"Level":5}}},
        {"ContentType":2,"BoardOrigin":{"x":2,"y":1},"Sub":{"Digger":{"Level":[]}}},
        {"ContentType":7,"BoardOrigin":{"x":2000000000,"y":1},"Angle":77},
        {"ContentType":27,"BoardOrigin":{"x":4,"y":1}},
        {"ContentType":21,"BoardOrigin":{"x":5,"y":1}}]})")));
    for (const char* error : {"There is no Nothing in Dragon", "Digger of Dragon is malformed",
                              "Cannot spawn Rock1x1V1", "27 not founded"}) {
        EXPECT_EQ(log.TakeErrors(error), 1) << error;
    }
    // The unknown part is reported, but the dragon carrying it still receives its level from the
    // valid part next to it.
    EXPECT_EQ(At<Digger>({1, 1})->GetLevel(), 5);
    EXPECT_TRUE(At({5, 1}));
}

} // namespace
