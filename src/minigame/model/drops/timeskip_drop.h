/*
 * Keeps an hourglass's level apart from where it is drawn. The level feeds the length of the skip,
 * the save and the roster lookup by level. A pre-shift only stores a position for the graphic, and
 * the late update eases towards it, so the piece's own node is left alone.
 */
#pragma once

#include "minigame/model/drops/drop.h"

namespace engine {
class Animator;
}

namespace Emberfold {

/// The hourglass: dragged onto the main bastion, it skips time.
class TimeskipDrop final : public Drop, public ILevelable, public IDatable, public IShiftable, public IMergable {
public:
    struct Data {
        int Level = 0;
        JSON_FIELDS(Data, Level)
    };

    static std::vector<Vec3> GetPositions(int level) { return Roster<TimeskipDrop>::PositionsOfLevel(level); }
    /// Milliseconds, doubling with each level.
    static BigInteger GetTime(int level);

    Ref<SceneObject> _gfx;
    float _gfxSmooth = 0.1f;
    Ref<engine::Animator> _animator;
    std::string _initTriggerName;

    Signal<> LevelChanged;

    BigInteger Time() const { return GetTime(_level); }
    void Init(int level) override;
    /// Opens the window that does the skipping.
    void Skip() const;

    int GetLevel() const override { return _level; }
    void SetLevel(int level) override;
    CellObject& GetCellObject() const override { return Piece(); }
    void StartPreShift(Vec3 gfxPosition) override { _gfxShiftedPosition = gfxPosition; }
    void StopPreShift() override { _gfxShiftedPosition.reset(); }

    std::string_view GetType() const override { return "TimeskipDrop"; }
    Json GetJData() const override { return ToJson(Data{_level}); }
    // Goes through SetLevel so that listeners hear of a restored level too. Unlike Init it fires
    // no animator trigger.
    void SetData(const Json& data) override { SetLevel(FromJson<Data>(data).Level); }

private:
    void OnEnable() override { Roster<TimeskipDrop>::Join(*this); }
    void OnDisable() override { Roster<TimeskipDrop>::Leave(*this); }
    // Without this the graphic would glide in from the default position.
    void OnStart() override { _gfxPosition = Node().Position(); }
    void OnLateUpdate() override;

    int _level = 0;
    // Carried from frame to frame by SmoothDamp, so it must not be reset in between.
    Vec3 _velocity;
    Vec3 _gfxPosition;
    std::optional<Vec3> _gfxShiftedPosition;
};

} // namespace Emberfold
