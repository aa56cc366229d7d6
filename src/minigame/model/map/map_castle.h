#pragma once

#include "minigame/model/map/bezie.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

/// One station of the level map.
class MapCastle final : public Component {
public:
    enum class State { Locked, InProgress, Completed };

    Ref<SceneObject> _unbrokenGfx, _brokenGfx;
    /// The path to the next station.
    Ref<Bezie> _bezie;
    Ref<SceneObject> _effectOrigin;
    ParticleEffectType _completeEffect = ParticleEffectType::CastleBlast;
    Ref<SceneObject> _postamentOrigin;
    ParticleEffectType _postamentTranzitionEffect = ParticleEffectType::DragonMerge;

    Signal<State> StateChanged;

    State CurrentState() const { return _state; }
    void Init(State state);
    void Unlock() { Init(State::InProgress); }
    void Complete();

    /// Puts the figure on the pedestal.
    void TranzitToPostament(SceneObject& figure, bool withEffect);
    /// Walks the figure along the path, from its start.
    void Tranzit(SceneObject& figure, float duration);
    void TranzitToEnd(SceneObject& figure) { _bezie->Translate(figure, 1); }

private:
    Routine Walk(Ref<SceneObject> figure, float duration);

    State _state = State::Locked;
    RoutineHandle _tranzitProcess;
};

} // namespace Emberfold
