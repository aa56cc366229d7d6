#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {
namespace {

float FlowingSlope(const Curve::Key& before, const Curve::Key& key, const Curve::Key& after) {
    const bool turns = (key.value - before.value) * (after.value - key.value) <= 0;
    return turns || after.time == before.time ? 0 : (after.value - before.value) / (after.time - before.time);
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
    for (size_t i = 0; i < _keys.size(); ++i) {
        const bool inner = i > 0 && i + 1 < _keys.size();
        if (!_keys[i].slope) _keys[i].slope = inner ? FlowingSlope(_keys[i - 1], _keys[i], _keys[i + 1]) : 0;
    }
}

Curve Curve::Constant(float value) {
    return {{0, value}, {1, value}};
}

Curve Curve::Linear(float from, float to) {
    return {{0, from, to - from}, {1, to, to - from}};
}

Curve Curve::EaseIn(float from, float to) {
    return {{0, from}, {1, to, 2 * (to - from)}};
}

Curve Curve::EaseOut(float from, float to) {
    return {{0, from, 2 * (to - from)}, {1, to}};
}

Curve Curve::EaseInOut(float from, float to) {
    return {{0, from}, {1, to}};
}

Curve Curve::Overshoot(float from, float to) {
    return {{0, from, 4.2f * (to - from)}, {1, to}};
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& previous = *std::prev(next);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span, rest = 1 - t;
    return LerpUnclamped(previous.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (*previous.slope * rest - *next->slope * t);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    if (next == keys.end()) return keys.back().color;
    const Key& previous = *std::prev(next);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

} // namespace engine
