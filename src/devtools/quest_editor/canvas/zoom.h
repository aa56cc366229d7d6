#pragma once

#include "engine/prelude.h"

namespace Core::Quests::Tools {

/// Scales an object by the mouse wheel.
class Zoom final : public Component {
public:
    float _minScale = 0.1f;
    float _maxScale = 10;
    /// The share of the whole range that one notch covers.
    float _changeFactor = 1;
    Ref<SceneObject> _scalable;
    /// Seconds.
    float _smooth = 0.1f;
    /// The wheel is ignored while one of these is shown.
    std::vector<Ref<SceneObject>> _blockers;

private:
    void OnCreate() override {
        _scale = _smoothScale = engine::InverseLerp(_minScale, _maxScale, _scalable->LocalScale().x);
    }
    void OnUpdate() override;

    float _scale = 0, _smoothScale = 0, _velocity = 0;
};

} // namespace Core::Quests::Tools
