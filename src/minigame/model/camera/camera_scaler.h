#pragma once

#include "engine/prelude.h"
#include "engine/ui/box.h"

namespace Emberfold {

/// Sizes the cameras so that the board is as wide as a reference rectangle, whatever the screen's shape.
class CameraScaler final : public Component {
public:
    /// The reference rectangle's share of the screen's width: 1 on a phone.
    static float ScaleCoefficient() { return Global<Shared>().coefficient; }
    static Signal<float>& ScaleChanged() { return Global<Shared>().changed; }
    /// In screen pixels.
    static Vec2 GetScale(ui::Box& rectangle) { return rectangle.ScreenRect().Size(); }

    Ref<ui::Box> _rectTransform;
    Ref<ui::Box> _canvas;
    /// Half of what the reference rectangle spans, in world units.
    float _size = 1;

private:
    struct Shared {
        float coefficient = 1;
        Signal<float> changed;
    };

    /// At once, so that the camera aims rightly from the first frame.
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override;
    void Fit();

    Vec2 _previousResolution;
};

} // namespace Emberfold
