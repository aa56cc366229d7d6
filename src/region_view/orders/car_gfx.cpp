/*
 * Times a car's arrival and departure with delayed calls and plays the matching clips.
 */
#include "region_view/orders/car_gfx.h"

void AbstractCarGfx::OnCreate() {
    Node().SetParent(nullptr);
    CallAfter(_rizeDuration, [this] { _rized = true; });
    StartRize();
}

void AbstractCarGfx::Demolish() {
    if (!Exists()) return;
    Node().DestroyAfter(_demolishDuration);
    StartDemolish();
}

void AnimationCarGfx::StartRize() {
    _rize.Play();
    CallAfter(_rize.DurationFloat(), [this] { Idle(); });
}

void AnimationCarGfx::Idle() {
    // The call delayed by `StartRize` may come after a departure has begun, and must not replace
    // its clip.
    if (!_demolished) _idle.Play();
}

void AnimationCarGfx::StartDemolish() {
    _demolished = true;
    _demolish.Play();
}
