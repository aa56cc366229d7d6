#pragma once

#include "engine/prelude.h"

namespace GradientExtensions {

/// The gradient's colour with the display's gamma taken out. Alpha has none.
inline Color EvaluateGamma(const engine::Gradient& gradient, float time) {
    constexpr float kGamma = 2.2f;
    const Color color = gradient.Evaluate(time);
    return {std::pow(color.r, kGamma), std::pow(color.g, kGamma), std::pow(color.b, kGamma), color.a};
}

} // namespace GradientExtensions
