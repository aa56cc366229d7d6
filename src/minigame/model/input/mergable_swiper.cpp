/*
 * Supplies the steps from which a drag of a mergeable piece is built. During the drag ChooseTarget
 * finds the cell, ChoosePushed remembers the piece standing there and ShowPush previews it giving
 * way. On release a merge is tried first, and MakeRoom is for when that fails. The remembered
 * piece links these calls, so EndDrag must close the drag or the next one starts with a stale
 * piece.
 */
#include "minigame/model/input/mergable_swiper.h"

#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {
namespace {

/// How far short of its future place a pushed piece is shown.
constexpr float kPushPreviewGap = 0.8f;

} // namespace

bool MergableSwiper::CanMerge(const IMergable& first, Vec2i cell) {
    const IMergable* second = Board::Instance()->GetComponentInPoint<IMergable>(cell).Get();
    // The exact class must match, and the dragged piece is excluded because its own cell still
    // holds it.
    return second && second != &first && typeid(*second) == typeid(first) && second->GetLevel() == first.GetLevel();
}

std::optional<Vec2i> MergableSwiper::GetClosestFreePoint(Vec3 worldPoint, const IMergable& dragged) {
    const auto takes = [&](const Board::Cell& cell) {
        const Vec3 center = cell.Node().Position();
        if (!Gate::CanPlace(center) || !GateOpened::CanPlace(center)) return false;
        return cell.Free() || cell.Get<IConsumable>() || cell.Get<IShiftable>() ||
               CanMerge(dragged, WorldToGrid(center));
    };
    return Board::Instance()->GetClosestPoint(worldPoint, _searchRadius, takes);
}

void MergableSwiper::TryConsume(Vec2i cell) {
    if (const auto consumable = Board::Instance()->GetComponentInPoint<IConsumable>(cell)) consumable->Consume();
}

bool MergableSwiper::TryMerge(IMergable& first, Vec2i cell, const Board::SetUp& setUp) const {
    if (!CanMerge(first, cell)) return false;
    // Level and kind are read before the pieces are destroyed, since `first` must not be used
    // afterwards. Two pieces of level 3 give one of level 4.
    const int level = TruncateToInt(first.GetLevel() + 1.0);
    const PieceTemplate& kind = ContentFactory::Instance().Get(first.GetCellObject().ContentType());

    Board& board = *Board::Instance();
    board.DestroyObject(first.GetCellObject());
    board.DestroyObjectInPoint(cell);
    board.SpawnObject(cell, Angle::Forward, kind, [&](CellObject& merged) {
        merged.Node().Get<ILevelable>()->SetLevel(level);
        if (setUp) setUp(merged);
    });
    ParticleEffect::Play(ParticleEffectType::DragonMerge, GridToWorld(cell) + engine::kUp);
    AudioPlayer::PlayInCamera(_mergeSound);
    return true;
}

Vec2i MergableSwiper::ChooseTarget(Vec3 worldPoint, const IMergable& dragged) {
    if (const auto cell = GetClosestFreePoint(worldPoint, dragged)) return *cell;
    // Far from every allowed cell the piece goes home, rather than to the corner, where it would push what stands.
    // Going home there must not swap it with, or move, a piece that it pressed against on the way.
    if (const auto previous = Pushed()) previous->StopPreShift();
    _shiftable = nullptr;
    return dragged.GetCellObject().Configuration().BoardOrigin();
}

bool MergableSwiper::ChoosePushed(Vec2i target) {
    const auto next = Board::Instance()->GetComponentInPoint<IShiftable>(target);
    // Also true when both are null, so moving between empty cells reports no change.
    if (next == _shiftable) return false;
    if (const auto previous = Pushed()) previous->StopPreShift();
    _shiftable = next;
    return true;
}

void MergableSwiper::ShowPush(const IMergable& dragged, Vec2i target) const {
    if (!_shiftable) return;
    // A piece about to be merged with is previewed on the target cell instead of being shown
    // giving way.
    if (CanMerge(dragged, target)) return _shiftable->StartPreShift(GridToWorld(target));
    const Vec3 place =
        GridToWorld(GetAnotherObjectPossiblePosition(dragged.GetCellObject(), _shiftable->GetCellObject(), target));
    // The preview is drawn back from the new place towards the target: with the place at x = 2 and
    // the target at x = 5, it stands at 2.8.
    _shiftable->StartPreShift(place + engine::Normalized(GridToWorld(target) - place) * kPushPreviewGap);
}

void MergableSwiper::MakeRoom(IMergable& dragged, Vec2i target) {
    const auto pushed = Pushed();
    if (!pushed) return TryConsume(target);
    // The preview has to end before the piece is really moved.
    pushed->StopPreShift();
    TryShift(target, dragged.GetCellObject(), pushed->GetCellObject());
}

Ref<IShiftable> MergableSwiper::Pushed() const {
    return IsInPlay(_shiftable.As<Component>()) ? _shiftable : nullptr;
}

void MergableSwiper::EndDrag() {
    _shiftable = nullptr;
    _placeGfx->SetActive(false);
    _mergeGfx->SetActive(false);
}

Vec2i MergableSwiper::GetAnotherObjectPossiblePosition(const CellObject& main, const CellObject& other, Vec2i target) {
    const Vec2i vacated = main.Configuration().BoardOrigin();
    const Vec2i apart = other.Configuration().BoardOrigin() - vacated;
    // An offset of (1,1) gives 2, so diagonal neighbours still swap, while (2,0) gives 4 and sends
    // the piece to a free cell. If none is within reach, the swap is the fallback.
    if (apart.x * apart.x + apart.y * apart.y <= _flipSqrDistanceThreshold) return vacated;
    return Board::Instance()->GetClosestFreePoint(target, _searchRadius).value_or(vacated);
}

void MergableSwiper::TryShift(Vec2i target, CellObject& dragged, CellObject& pushed) {
    Board& board = *Board::Instance();
    const Vec2i place = GetAnotherObjectPossiblePosition(dragged, pushed, target);
    // The dragged piece still occupies its old cell, so the two must be exchanged in one step.
    if (place == dragged.Configuration().BoardOrigin()) return board.FlipObjects(dragged, pushed);
    // The pushed piece leaves first, so that the target is clear when the dragged one arrives.
    board.MoveObject(pushed, place);
    board.MoveObject(dragged, target);
}

} // namespace Emberfold
