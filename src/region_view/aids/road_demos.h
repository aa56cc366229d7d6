#pragma once

#include "region_view/buildings/building_gfx.h"
#include "region_view/effects/building_build.h"
#include "region_view/roads/roads_builder.h"

// Two toys for watching roads settle. The game uses neither.

/// Switches random needs on for a while, then off for a while, for ever.
class RoadsBuilderDemo : public Component {
public:
    uint64_t _seed = 0;
    std::vector<Ref<RoadsNeed>> _needs;
    Ref<RoadsBuilder> _builder;
    bool _auto = false;
    int _cycles = 10;
    float _shortAwait = 0.2f;
    float _await = 3;
    ParticleEffects::Type _effect = ParticleEffects::Type::Empty;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Run();
};

/// Grows a make-believe town outwards from the origin, with roads around every building.
class MockBuildingsSpawner : public Component {
public:
    struct WeightedGfx {
        Template<BuildingGfx> gfx;
        float weight = 1;
    };

    int _radius = 5;
    float _height = 0;
    float _timePerBuilding = 0.5f;
    Template<BuildingGfx> _central;
    std::vector<WeightedGfx> _gfxs;
    Template<BuildingBuild> _buildEffect;
    Template<RoadsNeed> _roadsNeed;
    Ref<RoadsBuilder> _roadsBuilder;

private:
    void OnStart() override { StartRoutine(Run()); }
    Routine Run();
    const Template<BuildingGfx>& PickGfx() const;
    void Place(const Template<BuildingGfx>& gfx, Vec3 position, float yaw);
};
