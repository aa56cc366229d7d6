#pragma once

#include "engine/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace Emberfold {

namespace Effects {

BOOST_DEFINE_ENUM_CLASS(ParticleEffectType, Smoke, SmokeBig, Fireball, CardUp, CardUpLevel, CardUpChars, FireballSmall,
                        FireballBig, Flame, Beam, BeamSmall, DragonMerge, CastleBlast, CoinTap, ScalesTap, CrystalTap,
                        Blink, EggLanding, EggThrowing, OrangeEggTap, BlueEggTap, HouseBlast)

enum class ParticlePlace {
    World,
    /// Over the windows. The position is then a point of the canvas in screen pixels, such as a widget's.
    Camera,
};

/// One burst of particles. Each type has a single instance, which is moved and fired again for every play.
class ParticleEffect final : public Component {
public:
    /// Only the camera that draws over the windows sees it.
    static constexpr int kOverlayLayer = 5;

    static void Play(ParticleEffectType type, Vec3 position, Quat rotation, ParticlePlace place = ParticlePlace::World);
    static void Play(ParticleEffectType type, Vec3 position, ParticlePlace place = ParticlePlace::World) {
        Play(type, position, Quat(), place);
    }
    static void Play(ParticleEffectType type, const SceneObject& source, ParticlePlace place = ParticlePlace::World) {
        Play(type, source.Position(), source.Rotation(), place);
    }

    /// Defined beside the effects' looks.
    static std::vector<std::pair<ParticleEffectType, Template<ParticleEffect>>> LoadTemplates();

    std::vector<Ref<engine::ParticleSystem>> _particleSystems;
};

/// Plays an effect at a place of its template, when an animation tells it to.
class EffectOrigin : public Component {
public:
    Ref<SceneObject> _origin;
    ParticleEffectType _effectType{};

    void Play() const { ParticleEffect::Play(_effectType, *_origin); }
};

class EffectOnEnable final : public EffectOrigin {
    void OnEnable() override { Play(); }
};

} // namespace Effects

using Effects::ParticleEffect, Effects::ParticleEffectType, Effects::ParticlePlace;

} // namespace Emberfold
