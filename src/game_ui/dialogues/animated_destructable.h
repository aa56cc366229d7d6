#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"

/// A piece of a dialogue, which animates as it comes and before it goes.
class AnimatedDestructable : public Component {
public:
    Ref<engine::Animator> _animator;
    /// The animator's triggers.
    std::string _show, _hide;
    float _hideDuration = 0;

    void Hide() {
        if (!Exists()) return;
        _animator->SetTrigger(_hide);
        CallAfter(_hideDuration, [this] { Node().Destroy(); });
    }

protected:
    void OnCreate() override { _animator->SetTrigger(_show); }
};
