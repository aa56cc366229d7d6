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
    static_cast<void>(_rize.Call());
    CallAfter(_rize.DurationFloat(), [this] { Idle(); });
}

void AnimationCarGfx::Idle() {
    if (!_demolished) static_cast<void>(_idle.Call());
}

void AnimationCarGfx::StartDemolish() {
    _demolished = true;
    static_cast<void>(_demolish.Call());
}
