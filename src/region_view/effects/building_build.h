#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "foundation/timing/unit_routine.h"
#include "region_view/effects/component_pool.h"

/// Reveals a new building from the ground up, then goes back to its pool.
class BuildingBuild : public PooledComponent {
public:
    /// How much further the cut rises once it has passed the roof.
    float _heightAddiction = 0;
    float _buildDuration = 1;
    float _addictionDuration = 1;
    /// What the building wears meanwhile, and the name of its property that takes the height.
    engine::Material _sampleMaterial;
    std::string _yOffset;
    /// These ride at the height of the cut.
    std::vector<Ref<SceneObject>> _effectsRoots;
    std::vector<Ref<engine::ParticleSystem>> _particles;

    void Init(SceneObject& building);

private:
    struct Dressed {
        Ref<engine::MeshRenderer> renderer;
        std::shared_ptr<engine::Material> material;
    };

    void OnCreate() override { _instance = std::make_shared<engine::Material>(_sampleMaterial); }
    Routine Process(float minHeight, float maxHeight);
    Routine Move(float startHeight, float endHeight, float duration);
    void SetHeight(float height);
    /// Gives the building its own materials back.
    void Stop();

    std::shared_ptr<engine::Material> _instance;
    std::vector<Dressed> _defaultMaterials;
    UnitRoutine _process;
};
