/*
 * Emitting looks up the type's live instance, spawning it on first use, then moves it and fires
 * its bursts. The instances, their common root and the index of templates live in one global
 * registry, each filled when first needed.
 */
#include "region_view/effects/particle_effects.h"

#include "foundation/log/log.h"

namespace Core::Graphics::Effects {

void ParticleEffect::Emit(Vec3 position, Quat rotation) {
    Node().SetPosition(position).SetRotation(rotation);
    for (const auto& system : _particleSystems) system->EmitBurst();
}

void ParticleEffectTypeExtentions::Emit(ParticleEffectType type, Vec3 position, Quat rotation) {
    ParticleEffects::Emit(type, position, rotation);
}

void ParticleEffectTypeExtentions::Emit(ParticleEffectType type, const SceneObject& place) {
    Emit(type, place.Position(), place.Rotation());
}

} // namespace Core::Graphics::Effects

namespace {

// The optional tells an index not yet built from one that was built and came out empty.
struct Registry {
    Ref<SceneObject> root;
    std::optional<std::map<ParticleEffects::Type, std::string>> templates;
    std::map<ParticleEffects::Type, Ref<ParticleEffects::Effect>> spawnedEffects;
};

Ref<ParticleEffects::Effect> Instantiate(const std::string& path) {
    return Template<ParticleEffects::Effect>::From(engine::TemplateLibrary::Load(path))
        .Instantiate(ParticleEffects::Root());
}

} // namespace

SceneObject& ParticleEffects::Root() {
    Ref<SceneObject>& root = Global<Registry>().root;
    if (!root) {
        root = SceneObject::Create("ParticleEffectsRoot");
        // The cached instances hang below this root, so it has to outlive a change of scene for
        // them to stay usable.
        root->KeepAcrossScenes();
    }
    return *root;
}

const std::map<ParticleEffects::Type, std::string>& ParticleEffects::Templates() {
    auto& templates = Global<Registry>().templates;
    if (templates) return *templates;
    templates.emplace();
    for (const std::string& path : engine::TemplateLibrary::List(kPath)) {
        // Other kinds of template may share the folder; they are skipped before one is
        // instantiated.
        if (engine::TemplateLibrary::Load(path).Type() != typeid(Effect)) continue;
        // A template says what it holds only by being run.
        const Ref<Effect> sample = Instantiate(path);
        // The first path listed for a type is kept, and a later one is only logged.
        if (const auto [kept, added] = templates->try_emplace(sample->Type(), path); !added) {
            Log<ParticleEffects>::Error(
                Format("There is more than one {0} effect. Templates: {1}, {2}", sample->Type(), kept->second, path));
        }
        // The sample served only to tell its type; Spawn makes the instance that is used.
        sample->Node().Destroy();
    }
    return *templates;
}

Ref<ParticleEffects::Effect> ParticleEffects::Spawn(Type type) {
    if (Templates().contains(type)) return Instantiate(Templates().at(type));
    Log<ParticleEffects>::Error(NullReferenceError(Format("There is no {0} effect in Resources", type)));
    return nullptr;
}

Ref<ParticleEffects::Effect> ParticleEffects::Get(Type type) {
    auto& spawned = Global<Registry>().spawnedEffects;
    // Tests for the key rather than for a live effect, so a failed spawn is remembered as an empty
    // reference and the index isn't consulted again.
    if (!spawned.contains(type)) spawned.emplace(type, Spawn(type));
    return spawned.at(type);
}

void ParticleEffects::Emit(Type type, Vec3 position, Quat rotation) {
    // A type without a template emits nothing and doesn't throw.
    if (const auto effect = Get(type)) effect->Emit(position, rotation);
}
