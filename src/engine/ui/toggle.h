#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

class Toggle : public Chain<Toggle, Control> {
public:
    /// Shown while it is on, and while it is off. Either may be empty.
    Ref<SceneObject> _whenOn, _whenOff;
    /// Of the toggles below this object that name it, one is on at a time, and a tap cannot switch that one off.
    Ref<SceneObject> _group;
    Signal<bool> onValueChanged;

    bool IsOn() const { return _on; }
    /// Raises the event when the value changes.
    void SetIsOn(bool on) { Change(on, true); }
    void SetIsOnWithoutNotify(bool on) { Change(on, false); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override { Refresh(); }

private:
    void Change(bool on, bool notify);
    void Refresh();

    bool _on = false;
};

} // namespace engine::ui
