/*
 * Plays bursts of particles by type. A global registry loads the templates when it is built and
 * makes an instance the first time a type is played in a place. Play fetches that instance, moves
 * it to the spot and has each of its particle systems emit. For the camera place it first converts
 * the canvas position and hangs the instance from the main camera.
 */
#include "minigame/ui/effects/particle_effect.h"

#include "engine/render/particle_system.h"
#include "minigame/model/camera/main_camera.h"

namespace Emberfold::Effects {
namespace {

constexpr std::string_view kPath = "ParticleEffects";

class EffectRegistry {
public:
    EffectRegistry() {
        for (const auto& [type, recipe] : ParticleEffect::LoadTemplates()) {
            // The first template of a type stays; a later one is only reported.
            if (!_templates.try_emplace(type, recipe).second)
                Console::Error(Format("There is many effects of type {0} in {1}", type, kPath));
        }
    }

    SceneObject& Container() {
        if (!_effectsContainer) _effectsContainer = SceneObject::Create("EffectsContainer");
        return *_effectsContainer;
    }

    /// Each place has its own, since particles in the air would otherwise jump from one camera to the other.
    Ref<ParticleEffect> InstanceOf(ParticleEffectType type, ParticlePlace place) {
        Ref<ParticleEffect>& instance = _spawnedEffects[{type, place}];
        // A type without a template leaves an empty entry, and Play then warns instead of
        // emitting.
        if (!instance && _templates.contains(type)) instance = _templates.at(type).Instantiate(Container());
        return instance;
    }

private:
    std::map<ParticleEffectType, Template<ParticleEffect>> _templates;
    std::map<std::pair<ParticleEffectType, ParticlePlace>, Ref<ParticleEffect>> _spawnedEffects;
    Ref<SceneObject> _effectsContainer;
};

} // namespace

void ParticleEffect::Play(ParticleEffectType type, Vec3 position, Quat rotation, ParticlePlace place) {
    const auto effect = Global<EffectRegistry>().InstanceOf(type, place);
    if (!effect) return Console::Warn(Format("There is no {0} effect", type));

    SceneObject& node = effect->Node();
    if (place == ParticlePlace::Camera) {
        const auto camera = MainCamera::Instance();
        if (!camera) return;
        position = camera->FromCanvasPosition(position);
        // The new parent and layer never have to be undone, because this instance serves the
        // camera place alone.
        node.SetParent(&camera->Node());
        node.SetLayer(kOverlayLayer);
    }
    node.SetPosition(position).SetRotation(rotation);
    for (const auto& system : effect->_particleSystems) system->EmitBurst();
}

} // namespace Emberfold::Effects
