#pragma once

#include <functional>

#include "engine/render/mesh_renderer.h"
#include "foundation/containers/inspector_dictionary.h"
#include "foundation/prelude.h"
#include "server/records/building.h"

/// The looks of a building, in the region, in a preview or as a ghost. The model stands on its object's position
/// and fits one cell; in the region that position is RegionGrid::kGroundLevel above the cell's.
class BuildingGfx : public Component {
public:
    void Init(const Building& building) { OnIniting(building); }

protected:
    virtual void OnIniting(const Building&) {}
};

/// Always the same.
class SimpleBuildingGfx : public BuildingGfx {};

/// A model that is grander the higher the building's level.
class LeveledBuildingGfx : public BuildingGfx {
public:
    /// Adds the model of a level below the object.
    std::function<void(SceneObject&, int level)> _model;

private:
    void OnIniting(const Building& building) override;

    Ref<SceneObject> _current;
};

/// The graphics of each scheme: `Global<BuildingGfxCatalog>()[schemeId].Instantiate(parent)->Init(building)`.
class BuildingGfxCatalog {
public:
    /// Filled with the game's models.
    BuildingGfxCatalog();

    InspectorDictionary<int, Template<BuildingGfx>> _gfxs;
    Template<BuildingGfx> _default;

    const Template<BuildingGfx>& Get(int schemeId) const {
        return _gfxs.AsDictionary().contains(schemeId) ? _gfxs[schemeId] : _default;
    }
    const Template<BuildingGfx>& operator[](int schemeId) const { return Get(schemeId); }
};
