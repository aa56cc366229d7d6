#pragma once

#include "engine/animation/animator.h"
#include "game_ui/binding/tranzition_triggers.h"

namespace Core::UI::Windows::Login {

class WindowState : public Component {
public:
    virtual void Enter() {}
    virtual void Exit() {}
};

class AnimatorTriggerState final : public WindowState {
public:
    Ref<engine::Animator> _animator;
    std::string _triggerName;

    void Enter() override { _animator->SetTrigger(_triggerName); }
};

struct Tranzition {
    std::vector<Ref<WindowState>> _previous;
    /// May fire from any state.
    bool _any = false;
    OrTriggers _triggers;
    Ref<WindowState> _state;

    const Ref<WindowState>& State() const { return _state; }
    bool IsTriggered() const { return _triggers.IsTriggered(); }
    bool CanTranzit(const Ref<WindowState>& current) const {
        return _any || std::ranges::count(_previous, current) > 0;
    }
};

/// Walks its transitions in order every frame; a later one sees the state that an earlier one has just entered.
class WindowStateMachine : public Component {
public:
    Ref<WindowState> _initialState;
    std::vector<Tranzition> _tranzitions;

    void ChangeState(const Ref<WindowState>& state);

private:
    void OnCreate() override { ChangeState(_initialState); }
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<WindowState> _current;
};

} // namespace Core::UI::Windows::Login
