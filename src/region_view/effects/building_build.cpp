/*
 * Dresses a building's opaque renderers in one cut material, raises the cut frame by frame from
 * the lowest point to the top and a little beyond, then restores the materials and releases
 * itself.
 */
#include "region_view/effects/building_build.h"

void BuildingBuild::Init(SceneObject& building) {
    // A run still under way must end and give its materials back first, or its routine would go on
    // moving the cut.
    _process.Stop();
    Stop();
    Node().SetPosition(building.Position());

    // The empty box at the building's position gives valid heights even when no renderer is
    // dressed.
    auto bounds = engine::Bounds::Around(building.Position(), Vec3(0));
    for (const auto& renderer : building.GetAllInChildren<engine::MeshRenderer>()) {
        // Ground tints are the territory's, which may hand out another material at any time.
        if (renderer->_material && renderer->_material->transparent) continue;
        _defaultMaterials.push_back({renderer, std::exchange(renderer->_material, _instance)});
        bounds.Encapsulate(renderer->WorldBounds());
    }
    _process.Start(Process(bounds.min.y, bounds.max.y), *this);
    for (const auto& particles : _particles) particles->Play();
}

Routine BuildingBuild::Process(float minHeight, float maxHeight) {
    co_await Move(minHeight, maxHeight, _buildDuration);
    for (const auto& particles : _particles) particles->Stop();
    co_await Move(maxHeight, maxHeight + _heightAddiction, _addictionDuration);
    // Comes before the release, after which the pool may hand this component to another building.
    Stop();
    PooledComponentExtentions::TryRelease(this);
}

Routine BuildingBuild::Move(float startHeight, float endHeight, float duration) {
    for (const float start = Time::Now(); Time::Now() - start < duration; co_await NextFrame()) {
        SetHeight(Lerp(startHeight, endHeight, (Time::Now() - start) / duration));
    }
}

void BuildingBuild::SetHeight(float height) {
    _instance->SetFloat(_yOffset, height);
    for (const auto& root : _effectsRoots) root->SetPosition({root->Position().x, height, root->Position().z});
}

void BuildingBuild::Stop() {
    for (const auto& [renderer, material] : std::exchange(_defaultMaterials, {})) {
        // A renderer may have been destroyed meanwhile. The list is already emptied, so a second
        // Stop changes nothing.
        if (renderer) renderer->_material = material;
    }
}
