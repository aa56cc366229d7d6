#pragma once

#include "minigame/model/board/grid.h"
#include "minigame/model/board/piece_interfaces.h"
#include "minigame/model/common/roster.h"
#include "minigame/model/save/level_data.h"

namespace Emberfold {

/// The footprint of a piece, and where it stands.
class CellConfiguration final : public Component {
public:
    /// Offsets from the piece's own cell.
    GridPoints _configuration{{0, 0}};

    Vec2i BoardOrigin() const { return WorldToGrid(Node().Position()); }
    Emberfold::Angle Angle() const { return AngleExtentions::GetAngle(Node().Rotation()); }

    GridPoints GetGridPositions() const { return GetGridPositions(BoardOrigin(), Angle()); }
    /// The cells that it would cover there.
    GridPoints GetGridPositions(Vec2i origin, Emberfold::Angle angle) const {
        return GridExtentions::GridPositionsFromRelatives(_configuration, GridToWorld(origin), angle);
    }
};

/// The root of every piece on the board. Searches go through the pieces in the order they were placed.
class CellObject final : public Component {
public:
    using Test = std::function<bool(const CellObject&)>;

    /// A saved component of some piece has changed.
    static Signal<>& Changed();

    static Ref<CellObject> Find(const Test& test);
    static Ref<CellObject> Find(Emberfold::ContentType type) { return Find(IsOfKind(type)); }
    static std::vector<Ref<CellObject>> FindAll(const Test& test);
    static std::vector<Ref<CellObject>> FindAll(Emberfold::ContentType type) { return FindAll(IsOfKind(type)); }
    static Ref<CellObject> FindClosest(Vec3 point, const Test& test);
    static Ref<CellObject> FindClosest(Vec3 point, Emberfold::ContentType type) {
        return FindClosest(point, IsOfKind(type));
    }

    /// The component of the first piece that has one.
    template <class T>
    static Ref<T> Find() {
        for (const auto& piece : Roster<CellObject>::All()) {
            if (const Ref<T> found = piece->Node().template Get<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        for (const auto& piece : Roster<CellObject>::All()) {
            if (const Ref<T> found = piece->Node().template Get<T>()) all.push_back(found);
        }
        return all;
    }

    static std::vector<CellData> GetAllData();

    Emberfold::ContentType _contentType{};
    Ref<CellConfiguration> _configuration;

    Emberfold::ContentType ContentType() const { return _contentType; }
    CellConfiguration& Configuration() const { return *_configuration; }
    const std::vector<Ref<IDatable>>& Datables() const { return _datables; }
    Ref<IDatable> GetByType(std::string_view name) const;

    CellData GetData() const;
    SubData GetSub() const;
    /// A record that is malformed, or that no component takes, is logged and skipped.
    void SetSubData(const SubData& sub);

private:
    static Test IsOfKind(Emberfold::ContentType type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<IDatable>> _datables;
};

/// A component on the root object of a piece.
class CellObjectComponent : public Component {
public:
    CellObject& Piece() const {
        if (!_cellObject) _cellObject = Node().Get<CellObject>();
        return *_cellObject;
    }
    Vec2i BoardOrigin() const { return Piece().Configuration().BoardOrigin(); }
    Angle Facing() const { return Piece().Configuration().Angle(); }

private:
    mutable Ref<CellObject> _cellObject;
};

} // namespace Emberfold
