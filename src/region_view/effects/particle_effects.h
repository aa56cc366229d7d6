#pragma once

#include <boost/describe/enum.hpp>
#include <map>

#include "engine/prelude.h"
#include "engine/render/particle_system.h"

namespace Core::Graphics::Effects {

BOOST_DEFINE_ENUM_CLASS(ParticleEffectType, BigClouds, Smoke, LongRoadSpawn, CrossRoadSpawn, Empty)

/// The root of an effect's template.
class ParticleEffect : public Component {
public:
    ParticleEffectType _type = ParticleEffectType::Empty;
    std::vector<Ref<engine::ParticleSystem>> _particleSystems;

    ParticleEffectType Type() const { return _type; }
    /// Moves there and fires one burst of each system.
    void Emit(Vec3 position, Quat rotation);
};

namespace ParticleEffectTypeExtentions {

void Emit(ParticleEffectType type, Vec3 position, Quat rotation = {});
void Emit(ParticleEffectType type, const SceneObject& place);

} // namespace ParticleEffectTypeExtentions
} // namespace Core::Graphics::Effects

/// Keeps one live instance of each effect for the whole run, and fires it wherever it is wanted.
class ParticleEffects {
public:
    using Type = Core::Graphics::Effects::ParticleEffectType;
    using Effect = Core::Graphics::Effects::ParticleEffect;

    static constexpr std::string_view kPath = "ParticleEffects";

    static void Emit(Type type, Vec3 position, Quat rotation = {});
    /// Empty for a type without a template, which is reported the first time only.
    static Ref<Effect> Get(Type type);
    static Ref<Effect> Spawn(Type type);
    static SceneObject& Root();
    /// The path of each type's template.
    static const std::map<Type, std::string>& Templates();
};
