/*
 * Describes the particle effects in code: a table of burst templates, one for each effect type,
 * and the settings of the building reveal. A table entry pairs a path with a function that fills
 * in an effect when its template is instantiated, and both kinds of effect get their puffs from
 * AddPuffs.
 */
#include "region_view/effects/templates.h"

#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"
#include "region_view/effects/particle_effects.h"

using namespace kit::world;

namespace {

using EffectType = ParticleEffects::Type;

/// A ring of puffs that spreads over this much ground.
engine::TemplateLibrary::Entry Burst(EffectType type, float count, Vec2 area, float size, Color color) {
    // The path must start with kPath, the folder that ParticleEffects::Templates lists. The
    // function captures by value because it runs after this call has returned.
    return {Format("{0}/{1}", ParticleEffects::kPath, type),
            Template<ParticleEffects::Effect>([=](ParticleEffects::Effect& effect) {
                // Set before the early return, since the index reads the type from a sample. Empty
                // is thus a known type whose emission fires no system.
                effect._type = type;
                if (count == 0) return;
                auto& puffs = AddPuffs(effect.Node(), {}, {color, color.Lighter(0.5f)});
                puffs._burstCount = count;
                puffs._area = {area.x, 1, area.y};
                puffs._spread = 85;
                // Speed and size both scale with the puff: a size of 6 gives speeds of 9 to 18 and
                // sizes of 3.6 to 6.
                puffs._speed = {size * 1.5f, size * 3};
                puffs._drag = 3;
                puffs._size = {size * 0.6f, size};
                effect._particleSystems = {puffs};
            })};
}

const engine::TemplateLibrary::Entry kEffects[] = {
    Burst(EffectType::BigClouds, 16, {24, 24}, 10, kSnow),
    Burst(EffectType::Smoke, 12, {24, 24}, 6, kPlaster),
    Burst(EffectType::LongRoadSpawn, 8, {6, 20}, 4, kSand),
    Burst(EffectType::CrossRoadSpawn, 5, {6, 6}, 4, kSand),
    Burst(EffectType::Empty, 0, {}, 0, {}),
};

} // namespace

// Sets only the common look. The caller adds the area, the size and either a burst count or a
// rate.
engine::ParticleSystem& AddPuffs(SceneObject& parent, Vec3 position, std::vector<Color> colors) {
    auto& puffs = parent.AddChild("Puffs").SetLocalPosition(position).Add<engine::ParticleSystem>();
    puffs._mesh = kit::SharedMesh("region/puff", [](kit::ShapeBuilder& shape) { shape.Sphere({}, 0.5f, kSnow, 5); });
    puffs._material = engine::Material::Lit({1.15f, 1.15f, 1.15f});
    puffs._colors = std::move(colors);
    puffs._lifetime = {0.6f, 1};
    puffs._spin = 60;
    return puffs;
}

void BuildBuildEffect(BuildingBuild& effect) {
    // The reveal takes 2 s in all: 1.6 s up to the roof, then 4 units more in 0.4 s.
    effect._buildDuration = 1.6f;
    effect._addictionDuration = 0.4f;
    effect._heightAddiction = 4;
    // BuildingBuild writes the cut's height under this name, so it must be the property that the
    // sample material reads.
    effect._yOffset = engine::Material::kCutHeight;

    auto& front = effect.Node().AddChild("Front");
    auto& sparks = front.Add<engine::ParticleSystem>();
    sparks._rate = 50;
    sparks._area = {22, 0, 22};
    sparks._spread = 60;
    sparks._speed = {10, 22};
    sparks._gravity = 40;
    sparks._size = {1.2f, 2.4f};
    sparks._colors = {kGold, kSnow};

    auto& dust = AddPuffs(effect.Node(), {0, 1, 0}, {kSand, kPlaster});
    dust._rate = 14;
    dust._area = {28, 0, 28};
    dust._size = {3, 6};
    // Only the sparks' node rides the cut; the dust stays near the building's foot. Both are
    // listed below, so they start and stop together.
    effect._effectsRoots = {front};
    effect._particles = {sparks, dust};
}
