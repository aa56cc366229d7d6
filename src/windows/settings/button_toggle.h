#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "foundation/objects/animation_container.h"

namespace Core::UI::Windows::Settings {

/// A switch made of a button and two animations.
class ButtonToggle : public Component {
public:
    Ref<ui::Button> _button;
    AnimationContainer _enable, _disable;

    /// The initial state is not reported.
    void Init(bool flag, std::function<void(bool)> onChanged) {
        _button->SetListener(this, &ButtonToggle::Flip);
        _changed = nullptr;
        Change(flag);
        _changed = std::move(onChanged);
    }

    void Change(bool flag) {
        _flag = flag;
        (flag ? _enable : _disable).Play();
        if (_changed) _changed(flag);
    }

    void Flip() { Change(!_flag); }

private:
    bool _flag = false;
    std::function<void(bool)> _changed;
};

} // namespace Core::UI::Windows::Settings
