/*
 * Builds the game's particle effects and the currency icons that fly across the interface. Helper
 * functions fill in a plain description of one layer, Layers turns a list of those into a
 * template, and LoadTemplates pairs effect types with such templates. A template runs later, on a
 * ParticleEffect, where it adds one child with its own particle system per layer and records it in
 * the effect. The flying icons take another path: an array at namespace level builds them as
 * template library entries during static initialization.
 */
#include "engine/render/particle_system.h"
#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"
#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/effects/particle_effect.h"
#include "minigame/ui/windows/dressing.h"

namespace Emberfold::Effects {
namespace {

using namespace kit::world;
using Span = engine::ParticleSystem::Span;

/// One layer of an effect.
struct Burst {
    float count;
    std::vector<Color> colors;
    // Each is written as the smaller value and then the larger.
    Span size, speed, lifetime;
    float gravity = 0;
    float drag = 0;
    float spread = 180;
    // Any length will do, since Layers normalises it.
    Vec3 direction = engine::kUp;
    Vec3 area;
    /// Soft balls instead of shards.
    bool round = false;
    /// Above the point where the effect is played.
    float lift = 0.6f;
    /// Not hidden by the piece that it flies into.
    bool onTop = false;
};

// The scale acts on size, speed and area, but not on the lifetime or the number of puffs. The
// castle's 2.1 gives sizes from 1.26 to 2.31 and speeds from 4.2 to 10.5.
Burst Puffs(float count, float scale, std::vector<Color> colors = {kSnow, kSteel, kStone}) {
    return {.count = count,
            .colors = std::move(colors),
            .size = {0.6f * scale, 1.1f * scale},
            .speed = {2 * scale, 5 * scale},
            .lifetime = {0.5f, 0.9f},
            .gravity = -2,
            .drag = 4,
            .spread = 95,
            .area = Vec3(0.6f * scale),
            .round = true};
}

Burst Debris(float count, float scale, std::vector<Color> colors) {
    return {.count = count,
            .colors = std::move(colors),
            .size = {0.25f * scale, 0.5f * scale},
            .speed = {5, 9 * scale},
            .lifetime = {0.5f, 0.8f},
            .gravity = 22,
            .spread = 50,
            .area = Vec3(0.6f * scale)};
}

// The slowest spark has 60% of the given speed, so 18 becomes a range of 10.8 to 18. Direction and
// spread keep their defaults, and a lift of 0 starts the sparks at the very point where the effect
// is played.
Burst Sparks(float count, float speed, std::vector<Color> colors) {
    return {.count = count,
            .colors = std::move(colors),
            .size = {0.25f, 0.5f},
            .speed = {speed * 0.6f, speed},
            .lifetime = {0.4f, 0.75f},
            .drag = 4,
            .lift = 0};
}

/// Along the source's forward axis, and a little down.
Burst Breath(float count, float size, std::vector<Color> colors = {kFire, kGold, kRed, kFire}) {
    // The direction tips about 11 degrees below the z axis. It is a little longer than 1, and
    // Layers normalises it without changing the tilt. The size given is the largest: 0.5 yields
    // 0.3 to 0.5.
    return {.count = count,
            .colors = std::move(colors),
            .size = {size * 0.6f, size},
            .speed = {2.5f, 5},
            .lifetime = {0.25f, 0.42f},
            .gravity = -3,
            .drag = 2.5f,
            .spread = 16,
            .direction = {0, -0.2f, 1},
            .round = true,
            .lift = 0,
            .onTop = true};
}

// The lambda owns its bursts and only reads them, so one template can be applied to several
// effects, each of which gets copies of the colours.
Template<ParticleEffect> Layers(std::vector<Burst> bursts) {
    return [bursts = std::move(bursts)](ParticleEffect& effect) {
        for (const Burst& burst : bursts) {
            // Each layer has a child of its own, so its lift does not move the others.
            auto& system = effect.Node().AddChild().SetLocalPosition({0, burst.lift, 0}).Add<engine::ParticleSystem>();
            system._burstCount = burst.count;
            system._colors = burst.colors;
            system._size = burst.size;
            system._speed = burst.speed;
            system._lifetime = burst.lifetime;
            system._gravity = burst.gravity;
            system._drag = burst.drag;
            system._spread = burst.spread;
            system._direction = engine::Normalized(burst.direction);
            system._area = burst.area;
            if (burst.onTop) {
                // The flag belongs to the material, so the layer is given a transparent one first.
                // Layers without onTop keep whatever material their system starts with.
                system._material = engine::Material::Transparent();
                system._material->alwaysOnTop = true;
            }
            if (burst.round) {
                system._mesh = kit::SharedMesh("Puff", [](kit::ShapeBuilder& shape) { shape.Sphere({}, 0.5f, kSnow); });
            }
            effect._particleSystems.emplace_back(system);
        }
    };
}

/// An icon of a currency on its way to the counter, and the sound it makes there.
engine::TemplateLibrary::Entry FlyingIcon(CurrencyType currency, SoundType arrival) {
    // The key is formatted from the folder and the currency. The lambda captures both arguments by
    // value because it runs after this function has returned.
    return {Format("Emberfold/{0}/{1}", FlyingCurrency::_resourcesFolder, currency),
            Template<FlyingCurrency>([=](FlyingCurrency& icon) {
                // Face on to the screen while the icon looks along its path in it: the path is the icon's z axis,
                // and x points into the screen.
                kit::Icon(ui::BoxOf(icon).Pin(kit::anchor::kCenter), IconOf(currency), 72)
                    .Node()
                    .SetLocalRotation(Euler(0, -90, 0));
                icon._currencyType = currency;
                icon._minFlyTime = 0.55f;
                icon._maxFlyTime = 1.05f;
                // Mostly turning in the screen's plane, and a little tumbling out of it.
                icon._minSpin = {150, 15, 20};
                icon._maxSpin = {330, 40, 50};
                icon._onDestroySound = arrival;
            })};
}

const engine::TemplateLibrary::Entry kFlyingIcons[] = {
    FlyingIcon(CurrencyType::Gold, SoundType::Coin),
    FlyingIcon(CurrencyType::Scales, SoundType::Scale),
    FlyingIcon(CurrencyType::Crystals, SoundType::Crystal),
};

} // namespace

// Builds the whole list afresh on each call, with one entry per effect type. The order inside
// Layers is the order in which the children are added: HouseBlast makes three of them, with 9 pale
// puffs, 6 glowing ones and 14 shards.
std::vector<std::pair<ParticleEffectType, Template<ParticleEffect>>> ParticleEffect::LoadTemplates() {
    using enum ParticleEffectType;
    // The helpers take their colours by value, so each layer gets its own copy and several effects
    // can share a palette.
    const std::vector<Color> embers{kFire, kGold, kRed};
    const std::vector<Color> glitter{kGold, kSnow, kWheat};
    const std::vector<Color> confetti{kGold, kPink, kGlass, kGreen, kSnow};
    const std::vector<Color> magic{kPink, kPurple, kSnow, kBlossom};
    // At this scale Puffs sets an area of 0.72 in each direction. The beam covers a wide, flat
    // patch instead, so the area is replaced before the burst is copied into the list.
    Burst spell = Puffs(34, 1.2f, magic);
    spell.area = {5, 0.5f, 5};

    return {
        {Smoke, Layers({Puffs(8, 0.9f), Debris(8, 0.8f, {kLeaf, kPine, kTimber})})},
        {SmokeBig, Layers({Puffs(12, 1.2f), Debris(12, 1.1f, {kStone, kDarkStone})})},
        {HouseBlast,
         Layers({Puffs(9, 1.1f), Puffs(6, 0.9f, embers), Debris(14, 1, {kPlaster, kTimber, kRed, kBrick})})},
        {CastleBlast,
         Layers({Puffs(24, 2.1f), Puffs(14, 1.7f, embers), Debris(30, 1.6f, {kStone, kDarkStone, kTimber})})},
        {FireballSmall, Layers({Breath(3, 0.5f)})},
        {Fireball, Layers({Breath(4, 0.7f)})},
        {FireballBig, Layers({Breath(6, 0.95f)})},
        {BeamSmall, Layers({Breath(6, 0.75f, {kSnow, kGlass, kWater})})},
        {Flame, Layers({{.count = 5,
                         .colors = embers,
                         .size = {0.35f, 0.65f},
                         .speed = {0.8f, 2},
                         .lifetime = {0.4f, 0.7f},
                         .gravity = -4,
                         .spread = 25,
                         .area = {1, 0.5f, 1},
                         .round = true,
                         .lift = 1.3f,
                         .onTop = true}})},
        {Beam, Layers({spell, Sparks(40, 18, magic)})},
        {DragonMerge, Layers({Sparks(26, 11, glitter), Puffs(8, 0.8f, {kSnow, kPlaster})})},
        {EggThrowing, Layers({Debris(6, 0.6f, {kWheat, kWood})})},
        {EggLanding, Layers({Puffs(6, 0.5f, {kSnow, kSand})})},
        {OrangeEggTap, Layers({Debris(14, 0.9f, {kPlaster, kFire}), Puffs(6, 0.8f, {kSnow})})},
        {BlueEggTap, Layers({Debris(14, 0.9f, {kGlass, kGold}), Sparks(14, 8, confetti)})},
        {CoinTap, Layers({Sparks(12, 7, glitter)})},
        {ScalesTap, Layers({Sparks(12, 7, {kTeal, kTeal.Lighter(0.5f), kSnow})})},
        {CrystalTap, Layers({Sparks(12, 7, {kGlass, kWater, kSnow})})},
        {Blink, Layers({Sparks(4, 4, {kSnow, kWheat})})},
        {CardUp, Layers({Sparks(50, 26, confetti)})},
        {CardUpLevel, Layers({Sparks(18, 12, glitter)})},
        {CardUpChars, Layers({Sparks(18, 12, {kGreen, kLime, kSnow})})},
    };
}

} // namespace Emberfold::Effects
