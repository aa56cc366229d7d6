/*
 * Plays a castle in turns. Each turn makes a batch of moves, adds up in `_busySeconds` what they
 * would have cost a person, and then lets at least that much time pass in the test. Turns repeat
 * until the exit allows the next level, which is then opened and claimed. Where the dragons dig is
 * decided by the helpers below, which pick the nearest objective and the free cell whose diggable
 * neighbour lies closest to it.
 */
#include "support/emberfold_player.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/dragons/damage_process.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/eggs/flyable_egg.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/input/consumable_tapper.h"
#include "minigame/model/input/dragon_swiper.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/screens.h"
#include "support/emberfold_test.h"

using namespace Emberfold;

namespace {

constexpr double kTapSeconds = 1, kDragSeconds = 2, kWindowSeconds = 6;
/// How long it looks on when there is nothing to do.
constexpr double kLeastTurnSeconds = 6, kLongestTurnSeconds = 20;

// Touches are given in canvas coordinates, so the point is projected through the main camera as it
// stands now.
Touch TouchAt(Vec3 world) {
    return {.position = MainCamera::Instance()->GetCanvasPosition(world)};
}

/// The nearest side castle before the gates, or else the next gate.
Ref<CellObject> Objective() {
    Ref<CellObject> next;
    for (const auto& piece :
         CellObject::FindAll([](const CellObject& any) { return Gate::CanPlace(any.Node().Position()); })) {
        const SceneObject& node = piece->Node();
        if (!node.Get<MineContainer>() && !node.Get<Gate>() && !node.Get<GigaGate>()) continue;
        if (!next || node.Position().z < next->Node().Position().z) next = piece;
    }
    return next;
}

/// A free cell from which a dragon can hit the cell beside it.
struct Post {
    Vec2i cell, target;
    /// Steps from the target to the objective.
    int distance;
};

// Counts steps along the grid to the nearest of the cells, without diagonals and without regard to
// what lies between: from {2, 3} to {4, 7} it is 2 + 4 = 6. Without any cells the result is
// INT32_MAX.
int StepsTo(const GridPoints& cells, Vec2i from) {
    int steps = INT32_MAX;
    for (const Vec2i& cell : cells) steps = std::min(steps, std::abs(cell.x - from.x) + std::abs(cell.y - from.y));
    return steps;
}

// Tries each free cell that allows a GateOpened, with the targets at y + 1, x + 1 and x - 1, but
// not the one behind at y - 1. On equal distance the first find stays, which favours low rows.
// Empty when no free cell has anything destructible beside it.
std::optional<Post> BestPost(const GridPoints& objective) {
    const Board& board = *Board::Instance();
    std::optional<Post> best;
    // The cell at x = 0 answers for its whole row, and the first row that is refused ends the
    // search.
    for (int y = 0; Gate::CanPlace(GridToWorld({0, y})) && y < board.Resolution().y; ++y) {
        for (int x = 0; x < board.Resolution().x; ++x) {
            if (!board.PositionIsFree({x, y}) || !GateOpened::CanPlace(GridToWorld({x, y}))) continue;
            for (const Vec2i& target : {Vec2i(x, y + 1), Vec2i(x + 1, y), Vec2i(x - 1, y)}) {
                if (!board.GetComponentInPoint<Destructable>(target)) continue;
                const int distance = StepsTo(objective, target);
                if (!best || distance < best->distance) best = {{x, y}, target, distance};
            }
        }
    }
    return best;
}

// Upgrades by one level, and only if both the subcards and the scales suffice; otherwise nothing
// is spent.
bool TryUpgrade(const CardData& owned) {
    const auto card = CardCatalog::Instance().Get(owned.Signature);
    const auto scales = Currency::Get(Money::CurrencyType::Scales);
    const int level = owned.GetNextLevel();
    if (owned.SubcardsCount < card->GetRequriedSubcardsCount(level) ||
        !scales->CanRemove(card->GetRequriedVallet(level)))
        return false;
    scales->Remove(card->GetRequriedVallet(level));
    CardsInventory::Instance()->UpCard(owned.Signature);
    return true;
}

} // namespace

double EmberfoldPlayer::PlayCastle(double limit) {
    // With the other handlers gone, a chest that is announced here goes straight to OpenChest.
    Screens::Instance()->LootboxOpenWindow.Clear();
    Screens::Instance()->LootboxOpenWindow.Add(this, &EmberfoldPlayer::OpenChest);

    const int64_t start = engine::WallClock::UnixMs();
    const auto played = [&] { return static_cast<double>(engine::WallClock::UnixMs() - start) / 1000; };
    Ref<GigaGateOpened> exit;
    // The exit may not exist yet, so it is looked up anew before each turn. It is checked ahead of
    // the limit, so a castle finished by the last turn counts even if that turn ran over.
    while (!(exit = CellObject::Find<GigaGateOpened>()) || !exit->CanMoveOnNextLevel()) {
        if (played() > limit) throw std::runtime_error(Format("Stuck in castle {0}", Game::CurrentLevelHumanIndex()));
        TakeTurn();
    }

    exit->Open(nullptr);
    while (exit->ActiveOpening()) _test.Run(0.3, 0.3);
    OpenChest(exit->LootboxType());
    exit->ClaimLevel();
    return played();
}

void EmberfoldPlayer::TakeTurn() {
    _busySeconds = 0;
    Collect();
    // Activates mines before OpenGates asks whether they are all active, so a gate can open in the
    // same turn.
    RunBastions();
    OpenGates();
    lookUp();
    if (upgradesCards) UpgradeCards();
    Spend();
    Collect();
    Merge();
    Deploy();
    // Milliseconds become seconds, with one more to land past the change: 9000 gives 10. A change
    // 500 ms away gives 1.5, raised to 6, and one 60000 ms away gives 61, cut to 20. If the moves
    // took 25 seconds, those 25 pass instead.
    const double untilChange = Executor::GetTimeBeforeChange().ToDouble() / 1000 + 1;
    _test.Pass(std::max(_busySeconds, std::clamp(untilChange, kLeastTurnSeconds, kLongestTurnSeconds)));
    lookUp();
}

void EmberfoldPlayer::Collect() {
    const auto wantsTap = [](const CellObject& piece) {
        return Gate::CanPlace(piece.Node().Position()) &&
               (piece.Node().Get<IConsumable>() || piece.Node().Get<FlyableEgg>());
    };
    for (const auto& piece : CellObject::FindAll(wantsTap)) Tap(piece->Configuration().BoardOrigin());
}

void EmberfoldPlayer::RunBastions() {
    // A mine takes at most one of these steps a turn. One that is not automated and whose card is
    // missing or too low is still claimed by hand.
    for (const auto& mine : Mine::All()) {
        const auto card = CardsInventory::Instance()->GetCardData(mine->CardSignature());
        if (!mine->Activated()) {
            OpenChest(mine->LootboxType());
            mine->Activate();
        } else if (!mine->Automated() && card && card->Level >= mine->RequriedCardLevel()) {
            mine->Automate();
            _busySeconds += kWindowSeconds;
        } else if (mine->CanClaim()) {
            mine->Claim();
            _busySeconds += kTapSeconds;
        }
    }
}

void EmberfoldPlayer::UpgradeCards() {
    // Loops over a copy, since an upgrade changes the inventory meanwhile.
    for (const CardData& owned : std::vector(CardsInventory::Instance()->GetData())) {
        if (TryUpgrade(owned)) _busySeconds += kWindowSeconds;
    }
}

void EmberfoldPlayer::Spend() {
    const auto nest = CellObject::Find<EggSpawner>();
    while (nest->CanSpawn() && nest->GetSpawnPoint()) {
        nest->Spawn();
        _busySeconds += kTapSeconds;
    }
    for (const auto& mine : Mine::All()) {
        // A level is worth it when it pays for itself within a few minutes.
        const BigInteger gainPerMinute = mine->GetIncome() * 60'000 / mine->CycleTimeMS() / mine->GetLevel();
        if (mine->Activated() && mine->CanLevelUp() && mine->GetLevelUpPrice() < gainPerMinute * 3) {
            mine->LevelUpMany();
            _busySeconds += kTapSeconds;
        }
    }
}

void EmberfoldPlayer::Merge() {
    // Goes upwards and reads the positions anew at each level, so dragons merged at level 1 can be
    // paired again at level 2 in the same turn. Of five places, the second goes to the first and
    // the fourth to the third, and the fifth is left over.
    for (int level = 1; level <= Digger::MaxDiggerLevel(); ++level) {
        const auto places = Digger::GetPositions(level);
        for (size_t i = 0; i + 1 < places.size(); i += 2) Drag(WorldToGrid(places[i + 1]), places[i]);
    }
}

void EmberfoldPlayer::Deploy() {
    const auto objective = Objective();
    if (!objective) return;
    const GridPoints goal = objective->Configuration().GetGridPositions();

    auto dragons = Roster<Digger>::All();
    // The highest levels choose first and so get the posts closest to the objective.
    std::ranges::stable_sort(dragons, std::greater(), [](const auto& dragon) { return dragon->GetLevel(); });
    for (const auto& dragon : dragons) {
        // Searched again for each dragon, because the drag before may have taken the last post.
        const auto post = BestPost(goal);
        if (!post) return;
        // A digging dragon's target is at best one step nearer than the dragon itself. At 4 steps
        // from the goal it counts as 3, and it stays unless a post offers 2 or less.
        if (dragon->Dig() && StepsTo(goal, dragon->BoardOrigin()) - 1 <= post->distance) continue;
        // Just over the edge of the target's cell, which turns the dragon towards it.
        Drag(dragon->BoardOrigin(), Lerp(GridToWorld(post->cell), GridToWorld(post->target), 0.55f));
    }
}

void EmberfoldPlayer::OpenGates() {
    const auto gate = CellObject::Find<GateOpened>();
    if (gate && !MineContainer::ExistBefore(gate->Node().Position()) &&
        Mine::IsAllActiveBefore(gate->Node().Position()))
        gate->Open();
}

// Claims the drop at once, without a window, but charges the time that a window would have taken.
void EmberfoldPlayer::OpenChest(LootboxType type) {
    Lootbox::Claim(Lootbox::GetDrop(type)->FactDrop());
    _busySeconds += kWindowSeconds;
}

void EmberfoldPlayer::Tap(Vec2i cell) {
    engine::Scenes::Find<ConsumableTapper>()->Tap(TouchAt(GridToWorld(cell)));
    _busySeconds += kTapSeconds;
}

void EmberfoldPlayer::Drag(Vec2i from, Vec3 to) {
    const auto swiper = engine::Scenes::Find<DragonSwiper>();
    swiper->Down(TouchAt(GridToWorld(from)));
    swiper->Swipe(TouchAt(to));
    swiper->Up();
    _busySeconds += kDragSeconds;
}
