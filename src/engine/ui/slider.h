#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

/// A value chosen from left to right. Without interaction it serves as a progress bar.
class Slider : public Chain<Slider, Control>, public IDragListener {
public:
    /// The fill's box is also the stretch that the value maps onto. The handle is pinned inside it, and optional.
    Ref<Image> _fill;
    Ref<Box> _handle;
    bool _wholeNumbers = false;
    Signal<float> onValueChanged;

    float Value() const { return _value; }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    /// These two raise the event when the value changes.
    void SetValue(float value);
    void SetRange(float min, float max);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override { SetValueWithoutNotify(_value); }

private:
    float _value = 0;
    float _min = 0;
    float _max = 1;
};

} // namespace engine::ui
