/*
 * Shows one of two models by the station's state and moves figures along its path or onto its
 * pedestal. Complete goes through Init, so listeners of StateChanged are called before the effect
 * plays.
 */
#include "minigame/model/map/map_castle.h"

namespace Emberfold {

void MapCastle::Init(State state) {
    _unbrokenGfx->SetActive(state != State::Completed);
    _brokenGfx->SetActive(state == State::Completed);
    _state = state;
    StateChanged(state);
}

void MapCastle::Complete() {
    Init(State::Completed);
    ParticleEffect::Play(_completeEffect, *_effectOrigin);
}

void MapCastle::TranzitToPostament(SceneObject& figure, bool withEffect) {
    if (withEffect) ParticleEffect::Play(_postamentTranzitionEffect, figure);
    figure.SetPosition(_postamentOrigin->Position()).SetRotation(_postamentOrigin->Rotation());
    if (withEffect) ParticleEffect::Play(_postamentTranzitionEffect, figure);
}

void MapCastle::Tranzit(SceneObject& figure, float duration) {
    // Stopped first, so that two walks do not move figures at the same time.
    _tranzitProcess.Stop();
    _tranzitProcess = StartRoutine(Walk(figure, duration));
}

Routine MapCastle::Walk(Ref<SceneObject> figure, float duration) {
    // The figure is tested again after each wait, as it may be gone by then.
    for (float elapsed = 0; elapsed < duration && figure; elapsed += Time::Delta()) {
        _bezie->Translate(*figure, elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the last step is made here; a duration of 0 skips the
    // loop and comes straight here.
    if (figure) TranzitToEnd(*figure);
}

} // namespace Emberfold
