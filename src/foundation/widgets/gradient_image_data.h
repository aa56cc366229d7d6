#pragma once

#include "engine/prelude.h"

/// Keeps a gradient's settings on an object without drawing it.
class GradientImageData : public Component {
public:
    /// Degrees, as a GradientImage takes them.
    float _angle = 0;
    std::vector<Color> _colors;
};
