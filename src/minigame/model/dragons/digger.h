#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/dragons/damager.h"
#include "minigame/model/tables/stat_catalogs.h"

namespace Emberfold {

class Destructable;

/// A dragon. It attacks a neighbouring piece, and chooses again whenever the board changes.
class Digger final : public CellObjectComponent,
                     public IDatable,
                     public ILevelable,
                     public IShiftable,
                     public IMergable {
public:
    struct Data {
        int Level = 0;
        std::optional<Angle> PreferredAngle;
        JSON_FIELDS(Data, Level, PreferredAngle)
    };

    static int TotalDiggers() { return Roster<Digger>::Count(); }
    /// At least 1.
    static int MaxDiggerLevel();
    static std::vector<Vec3> GetPositions(int level) { return Roster<Digger>::PositionsOfLevel(level); }

    Ref<Damager> _damager;
    float _distance = GridExtentions::kCellSize;
    /// In the dragon's own frame. Of equally weak targets, the first found is taken.
    std::vector<Vec3> _directions;
    DiggerStatCatalog _diggerStatCatalog;

    /// It keeps to this side for as long as something stands there.
    std::optional<Angle> PreferredAngle;
    Signal<bool> DigChanged;
    Signal<int> LevelChanged;

    bool Dig() const { return static_cast<bool>(_goal); }
    const Ref<Destructable>& Goal() const { return _goal; }
    void StartDig();
    /// Also forgets the preferred side.
    void StopDig();

    /// Where it is drawn, which leaves its cell while it is held or pushed.
    Vec3 GetGfxPosition() const { return _canDig ? Node().Position() : _gfxPosition; }
    void SetGfxPosition(Vec3 position) { _gfxPosition = position; }
    /// Without a target it faces the player.
    Vec3 GetGoalDirection() const;

    /// 0 until it is set.
    int GetLevel() const override { return _level; }
    void SetLevel(int level) override;
    CellObject& GetCellObject() const override { return Piece(); }
    void StartPreShift(Vec3 gfxPosition) override;
    void StopPreShift() override { StartDig(); }

    std::string_view GetType() const override { return "Digger"; }
    Json GetJData() const override { return ToJson(Data{_level, PreferredAngle}); }
    void SetData(const Json& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Destructable> Probe(Vec3 direction) const;
    Ref<Destructable> ChooseTarget() const;
    void Scan();
    void Rescan();
    void Unsubscibe();

    bool _canDig = true;
    Vec3 _gfxPosition;
    int _level = 0;
    Ref<Destructable> _goal;
};

} // namespace Emberfold
