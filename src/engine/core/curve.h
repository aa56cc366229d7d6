#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A smooth value over time through its keys; it holds the end values outside them, and is 0 without any.
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// Left out, the curve is level at its ends and turning points, and flows through the other keys.
        std::optional<float> slope;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}
    explicit Curve(std::vector<Key> keys);

    // These run from time 0 to time 1.
    static Curve Constant(float value);
    static Curve Linear(float from = 0, float to = 1);
    static Curve EaseIn(float from = 0, float to = 1);
    static Curve EaseOut(float from = 0, float to = 1);
    static Curve EaseInOut(float from = 0, float to = 1);
    /// Shoots a little past the end and settles.
    static Curve Overshoot(float from = 0, float to = 1);

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

/// Colours over 0 to 1, blended linearly between keys in ascending order. White without any.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

} // namespace engine
