#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/ui/text.h"

/// A whole number that counts towards its target at a steady pace.
class SmoothedValue : public Component {
public:
    Ref<ui::Text> _text;
    /// The share of the last change that a second covers.
    float _updateSpeed = 0.5f;

    /// The first target is shown at once.
    void SetTarget(float target);

private:
    void OnUpdate() override;
    void Show(float value);

    float _change = 0;
    float _target = 0;
    std::optional<float> _current;
};
