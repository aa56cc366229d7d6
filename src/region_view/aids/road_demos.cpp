/*
 * Runs two demos as routines. One switches randomly picked needs on for a round and off for the
 * next, without end; the other walks the grid cells outwards and places a building, its build
 * effect and a roads need on each, pausing before every one. Both hand their roads builder to the
 * needs they use.
 */
#include "region_view/aids/road_demos.h"

#include "foundation/utility/math_extentions.h"
#include "region_view/grid.h"

void RoadsBuilderDemo::OnCreate() {
    for (const auto& need : _needs) {
        need->SetActive(false);
        need->_builder = _builder;
    }
}

void RoadsBuilderDemo::OnStart() {
    if (_auto) StartRoutine(Run());
}

Routine RoadsBuilderDemo::Run() {
    Random random(_seed);
    for (bool state = true;; state = !state) {
        for (int cycle = 0; cycle < _cycles; ++cycle) {
            SceneObject& need = random.Pick(_needs)->Node();
            // The same need can be picked twice in a round, so the effect plays only on a real
            // change.
            if (need.IsActiveSelf() != state) ParticleEffects::Emit(_effect, need.Position());
            need.SetActive(state);
            co_await Seconds(_shortAwait);
        }
        co_await Seconds(_await);
    }
}

Routine MockBuildingsSpawner::Run() {
    auto cells = RegionGrid::Square(std::max(_radius, 0));
    // Nearest first, by squared distance; the first cell then gets the central building, unturned.
    std::ranges::stable_sort(cells, {}, [](Vec2i cell) { return cell.x * cell.x + cell.y * cell.y; });
    for (const Vec2i& cell : cells) {
        co_await Seconds(std::max(_timePerBuilding, 0.f));
        const bool central = cell == cells.front();
        Place(central ? _central : PickGfx(), RegionGrid::CornerOf(cell, _height),
              central ? 0 : 90.f * static_cast<float>(Random::Shared().Range(0, 4)));
    }
}

const Template<BuildingGfx>& MockBuildingsSpawner::PickGfx() const {
    std::vector<float> weights;
    for (const WeightedGfx& entry : _gfxs) weights.push_back(entry.weight);
    return _gfxs.at(MathExtentions::GetWeightedRandom(weights)).gfx;
}

void MockBuildingsSpawner::Place(const Template<BuildingGfx>& gfx, Vec3 position, float yaw) {
    const auto building = gfx.Instantiate(position, Euler(0, yaw, 0), &Node());
    building->Init({.buildingId = Random::Shared().Range(1, INT32_MAX)});
    _buildEffect.Instantiate(Node())->Init(building->Node());
    _roadsNeed.Instantiate(position, {}, &Node())->_builder = _roadsBuilder;
}
