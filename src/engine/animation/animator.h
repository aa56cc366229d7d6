#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"

namespace engine {

/// A small state machine over clips. It begins in its first state, and parameters take effect in the frame's
/// animation step. A trigger named after a state enters that state from any other, or restarts it:
///
///     animator.State("idle", bob).State("hit", flinch).Then("hit", "idle");
///     animator.SetTrigger("hit");
class Animator final : public AnimationPlayer {
public:
    Animator& State(std::string name, AnimationClip clip = {}, float fadeSeconds = 0);
    /// Goes on to `to` when the clip of `from` has ended.
    Animator& Then(std::string from, std::string to);
    // Each of these leads from any state, or only from the one named last.
    Animator& OnTrigger(std::string trigger, std::string to, std::string from = {});
    Animator& OnBool(std::string parameter, bool value, std::string to, std::string from = {});
    Animator& OnInt(std::string parameter, int value, std::string to, std::string from = {});

    void SetTrigger(std::string name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string name, bool value) { SetInt(std::move(name), value); }
    void SetInt(std::string name, int value) { _parameters[std::move(name)] = value; }
    /// Parameters that were never set are false and 0.
    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    int GetInt(std::string_view name) const;

    const std::string& CurrentState() const { return _current; }
    /// Enters a state now. Throws when there is none of this name.
    void Enter(const std::string& state);

private:
    struct StateClip {
        AnimationClip clip;
        float fadeSeconds;
    };
    struct Transition {
        enum class Cause { Trigger, Parameter, End };

        Cause cause;
        std::string from;
        std::string to;
        std::string parameter;
        int value = 0;
    };

    void OnEnable() override;
    void Advance(float seconds) override;
    /// Takes the first transition of this cause that leaves the current state and passes the test.
    bool Follow(Transition::Cause cause, const std::function<bool(const Transition&)>& applies);

    std::map<std::string, StateClip, std::less<>> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, int, std::less<>> _parameters;
    std::vector<std::string> _triggers;
    std::string _first;
    std::string _current;
};

} // namespace engine
