#pragma once

#include <map>

#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"
#include "region_view/outline/outline_colors.h"

class AbstractTerritoryUnit;
class RegionManager;

/// The tint on one owner's ground, which fades in as the camera rises.
class Territory : public Component {
public:
    OutlineColors _catalog;
    engine::Material _toCopy;
    /// The names of the material's properties that take the owner's colour and the fade.
    std::string _color;
    std::string _opacity;
    Ref<SceneObject> _camera;
    /// The camera's heights at which the fade begins and ends.
    float _minDistance = 0;
    float _maxDistance = 0;
    float _maxOpacity = 1;

    void Init(const User& user);
    void Register(AbstractTerritoryUnit& unit);
    void Unregister(AbstractTerritoryUnit& unit);

private:
    void OnLateUpdate() override;

    /// In order of registration; a region's worth of them leave one by one.
    OrderedMap<Ref<AbstractTerritoryUnit>, std::monostate> _units;
    std::shared_ptr<engine::Material> _material;
    std::optional<bool> _active;
};

/// Keeps a territory for each owner.
class Territories : public Component {
public:
    Template<Territory> _template;

    void Construct(std::shared_ptr<RegionManager> region) { _region = std::move(region); }
    /// A unit of an unknown owner is left without a tint.
    void Register(AbstractTerritoryUnit& unit, int owner);
    void Unregister(AbstractTerritoryUnit& unit, int owner);
    /// Both are empty for an owner of whom there is no record, which is reported.
    Ref<Territory> GetOrSpawn(int owner);
    std::optional<User> GetUser(int owner) const;

private:
    INJECT(Construct);

    std::shared_ptr<RegionManager> _region;
    std::map<int, Ref<Territory>> _territories;
};

/// One cell's piece of a territory.
class AbstractTerritoryUnit : public Component {
public:
    Ref<engine::MeshRenderer> _meshRenderer;

    void Construct(Ref<Territories> territories) { _territories = std::move(territories); }
    void SetMaterial(std::shared_ptr<engine::Material> material) { _meshRenderer->_material = std::move(material); }
    void SetDrawn(bool drawn) { _meshRenderer->SetEnabled(drawn); }

protected:
    /// Leaves the territory that it was in before.
    void Register(int ownerId);
    void Unregister();
    void OnDestroy() override { Unregister(); }

private:
    INJECT(Construct);

    Ref<Territories> _territories;
    std::optional<int> _owner;
};

class BuildingView;

/// The piece under a building.
class TerritoryUnit : public AbstractTerritoryUnit {
public:
    Ref<BuildingView> _building;

private:
    void OnCreate() override;
};

/// The piece under a build point.
class BuildPointTerritoryUnit : public AbstractTerritoryUnit {
public:
    void Init(int ownerId) {
        if (std::exchange(_ownerId, ownerId) != ownerId) Register(ownerId);
    }

private:
    std::optional<int> _ownerId;
};
