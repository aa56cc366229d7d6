/*
 * Draws energy as a waving liquid and flashes a second liquid when energy is spent. EnergyGoo
 * turns amounts into a marker's position and a slosh strength, and GooSurface reads both as it
 * paints. EnergyGooAlpha times the fade and resets its goo once that is out of sight.
 */
#include "windows/energy/energy_goo.h"

#include "engine/ui/painter.h"

void GooSurface::Paint(ui::Painter& painter) {
    constexpr int kStrips = 16;
    const engine::Rect flask = LocalRect();
    const Vec2 size = flask.Size();
    const float level = Node().InverseTransformPoint(_level->Position()).y;

    for (int strip = 0; strip < kStrips; ++strip) {
        const float from = static_cast<float>(strip) / kStrips, to = static_cast<float>(strip + 1) / kStrips;
        const float wave = std::sin(from * 5 + Time::Now() * 9) * _slosh / 1000 * size.y;
        // Every strip fills the whole rounded flask but is cropped to its own column, which keeps
        // the round outline. The crop stops at the flask's top; a slosh of 400 in a flask 96 high
        // moves the surface by up to 38.4.
        const engine::Rect crop{flask.At({from, 0}), {flask.At({to, 0}).x, std::min(level + wave, flask.max.y)}};
        if (!crop.IsEmpty()) painter.Fill({.rect = flask, .radius = size.x / 2, .color = _color, .crop = crop});
    }
}

bool EnergyGoo::Smooth::Update() {
    const float next = engine::SmoothDamp(Current, _target, _velocity, _smooth, Time::Delta());
    return std::exchange(Current, next) != next;
}

void EnergyGoo::OnInited() {
    if (_clearAfterInited) _previousAmount.reset();
}

void EnergyGoo::ForceReset() {
    // Copied first, because OnInited may clear the member; UpdateAmount then takes the amount for
    // a first one and jumps to it.
    if (const auto amount = _previousAmount) {
        OnInited();
        UpdateAmount(*amount);
    }
}

void EnergyGoo::UpdateAmount(float normalized) {
    _rectMotion._target = normalized;
    if (const auto previous = std::exchange(_previousAmount, normalized)) {
        // With a power of 800 and a limit of 400, a drop from 0.5 to 0.4 kicks by -80, and one
        // from 1 to 0 is held to -400. A kick weaker than the slosh still under way is dropped.
        const float kick = std::clamp((normalized - *previous) * _paramPower, -_paramMaxDelta, _paramMaxDelta);
        if (std::abs(kick) > std::abs(_paramCalmMotion.Current)) _paramCalmMotion.Current = kick;
    } else {
        _rectMotion.Current = normalized;
        _paramCalmMotion.Current = 0;
    }
}

void EnergyGoo::FrameUpdate() {
    _rectMotion.Update();
    _movable->SetPosition(Lerp(_minMin->Position(), _maxPoint->Position(), _rectMotion.Current));

    // The kick dies down towards 0 here, and _paramMotion trails it, so a sudden kick reaches the
    // surface as a smooth swell.
    _paramCalmMotion.Update();
    _paramMotion._target = _paramCalmMotion.Current;
    if (_paramMotion.Update()) _gooMaterial->SetSlosh(_paramMotion.Current);
}

void EnergyGooAlpha::OnInited() {
    _lastChange.reset();
    _previous.reset();
}

void EnergyGooAlpha::UpdateAmount(int current, int) {
    // An empty optional compares less than any number, so the first amount after Init does not
    // count as spending.
    if (std::exchange(_previous, current) > current) _lastChange = Time::Now();
}

void EnergyGooAlpha::FrameUpdate() {
    const float alpha = _lastChange ? Clamp01(1 - (Time::Now() - *_lastChange) / _visibleDuration) : 0;
    _canvasGroup->SetGroupAlpha(alpha);

    const bool visible = alpha > 0;
    if (std::exchange(_state, visible) == visible) return;
    for (const auto& graphic : _graphics) graphic->SetEnabled(visible);
    if (!visible) _goo->ForceReset();
}
