#pragma once

#include "engine/animation/animator.h"

/// One switch of an animator, for a template to fill in. Left empty, it does nothing.
struct AnimatorBool {
    engine::Ref<engine::Animator> _animator;
    std::string _name;

    void Set(bool value) const {
        if (_animator && !_name.empty()) _animator->SetBool(_name, value);
    }
};
