#pragma once

#include "minigame/model/board/board.h"
#include "minigame/model/camera/main_camera.h"
#include "minigame/model/input/handlers.h"
#include "minigame/ui/audio/sound_type.h"

namespace Emberfold {

/// The component of the piece on the cell that the finger is over.
template <class T>
Ref<T> ComponentUnder(const Touch& touch) {
    return Board::Instance()->GetComponentInPoint<T>(WorldToGrid(MainCamera::GetWorldPosition(touch)));
}

/// The rules that dragging a dragon and dragging an hourglass share.
class MergableSwiper : public Swiper {
public:
    /// The frame on the target cell, and the sign that letting go will merge.
    Ref<SceneObject> _placeGfx, _mergeGfx;
    SoundType _mergeSound{};

protected:
    /// In cells, for every search of a nearest cell.
    static constexpr int _searchRadius = 10;
    /// Up to this squared distance in cells a pushed piece swaps places with the dragged one.
    static constexpr int _flipSqrDistanceThreshold = 2;

    /// Another piece of the same class and level stands there.
    static bool CanMerge(const IMergable& first, Vec2i cell);
    static void TryConsume(Vec2i cell);
    /// A piece that left the board in mid-drag ends it.
    static bool IsInPlay(const Ref<Component>& piece) { return piece && piece->IsActiveAndEnabled(); }

    /// Replaces both pieces by one of the next level, which `setUp` may finish.
    bool TryMerge(IMergable& first, Vec2i cell, const Board::SetUp& setUp = nullptr) const;

    /// The cell that the piece would be let go on with the finger there. With no cell that it may take within reach it
    /// goes back to its own, and lets go of what it pushed on the way, so that the drag leaves the board as it was.
    Vec2i ChooseTarget(Vec3 worldPoint, const IMergable& dragged);
    /// Lets go of the piece pushed so far for the one on the target cell, if any. False when they are the same.
    bool ChoosePushed(Vec2i target);
    /// Shows the pushed piece giving way.
    void ShowPush(const IMergable& dragged, Vec2i target) const;
    /// Moves the pushed piece away and the dragged one in; without one, collects what lies there.
    void MakeRoom(IMergable& dragged, Vec2i target);
    Ref<IShiftable> Pushed() const;
    void EndDrag();

    void OnEnable() override { EndDrag(); }

private:
    /// The nearest cell before the gates that is free, or whose piece can be collected, pushed aside or merged with.
    static std::optional<Vec2i> GetClosestFreePoint(Vec3 worldPoint, const IMergable& dragged);
    /// A neighbour swaps places; anything further away goes to the nearest free cell.
    static Vec2i GetAnotherObjectPossiblePosition(const CellObject& main, const CellObject& other, Vec2i target);
    static void TryShift(Vec2i target, CellObject& dragged, CellObject& pushed);

    Ref<IShiftable> _shiftable;
};

} // namespace Emberfold
