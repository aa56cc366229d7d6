/*
 * A burst is just a start time and a list of goals; Paint works out the rest from the clock.
 */
#include "windows/flying/sparks.h"

#include "engine/ui/painter.h"

void Sparks::EmitBurst() {
    _start = Time::Now();
    _goals.resize(std::max(RoundToInt(_burstCount), 0));
    for (Vec2& goal : _goals) goal = Random::Shared().InsideUnitCircle() * _reach;
}

void Sparks::Paint(ui::Painter& painter) {
    const float left = 1 - (Time::Now() - _start) / _seconds;
    if (left <= 0) return;
    const float radius = _reach / 7 * left;
    for (const Vec2& goal : _goals) {
        // The dots slow down as they go: at half time they are 75% of the way out and half their
        // size.
        const Vec2 centre = goal * (1 - left * left);
        painter.Fill({.rect = {centre - radius, centre + radius}, .radius = radius, .color = _color});
    }
}
