#pragma once

#include <functional>
#include <unordered_map>

#include "foundation/containers/inspector_dictionary.h"
#include "foundation/objects/transform_location.h"
#include "region_view/effects/component_pool.h"
#include "region_view/effects/particle_effects.h"

namespace Core::Presentation {
class Road;
}

/// Finds road tiles by where they lie, on a grid.
class RoadRaycast {
public:
    /// The grid's step.
    float _epsilion = 1;

    Vec2i Convert(Vec3 position) const {
        return {RoundToInt(position.x / _epsilion), RoundToInt(position.z / _epsilion)};
    }
    /// Throws when a tile lies there already.
    void Add(Vec3 position, Ref<Core::Presentation::Road> road);
    void Remove(Vec3 position) { _roads.erase(Convert(position)); }
    Ref<Core::Presentation::Road> Scan(Vec3 position) const;

private:
    std::unordered_map<Vec2i, Ref<Core::Presentation::Road>> _roads;
};

/// The look of one tile, shown while it is taken.
class RoadGfx : public PooledComponent {
    void OnTaked() override { SetActive(true); }
    void OnReleased() override { SetActive(false); }
};

/// Hands out the look for each pattern of neighbours.
class RoadGfxPool : public Component {
public:
    struct Unit {
        ComponentPools<RoadGfx>::Original _template;
        Vec3 _rotation;

        TransformLocation RelativeLocation() const { return {Vec3(), Euler(_rotation)}; }
    };

    InspectorDictionary<int, Unit> _templates;
    Unit _default;

    Ref<RoadGfx> Get(int neighbours, const TransformLocation& location);

private:
    ComponentPools<RoadGfx> _pool;
};

namespace Core::Presentation {

/// One tile of road, shared by everything that needs it.
class Road : public PooledComponent {
public:
    using Request = std::function<void(const Ref<Road>&)>;

    Ref<RoadGfxPool> _pool;
    /// Where neighbours are looked for; point k decides bit k of the pattern.
    std::vector<Vec3> _scanPoints;
    ParticleEffects::Type _effect = ParticleEffects::Type::Empty;
    /// How many needs have asked for this tile.
    int Sources = 0;

    void Init(std::shared_ptr<RoadRaycast> raycast);
    /// One entry for each scan point, empty where there is no tile.
    std::vector<Ref<Road>> ScanNeighbours() const;
    /// Looks around again, and hands each newly met neighbour to `addRequest` so that it does the same.
    void Recalculate(const Request& addRequest, bool needGfx);

private:
    void OnTaked() override { SetActive(true); }
    void OnReleased() override;
    void OnDestroy() override { PooledComponentExtentions::TryRelease(_currentGfx); }
    void UpdateGfx();

    std::shared_ptr<RoadRaycast> _raycast;
    std::optional<int> _case;
    Ref<RoadGfx> _currentGfx;
};

} // namespace Core::Presentation
