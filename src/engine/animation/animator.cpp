#include "engine/animation/animator.h"

namespace engine {

Animator& Animator::State(std::string name, AnimationClip clip, float fadeSeconds) {
    if (_states.empty()) _first = name;
    _states.insert_or_assign(std::move(name), StateClip{std::move(clip), fadeSeconds});
    return *this;
}

Animator& Animator::Then(std::string from, std::string to) {
    _transitions.push_back({Transition::Cause::End, std::move(from), std::move(to)});
    return *this;
}

Animator& Animator::OnTrigger(std::string trigger, std::string to, std::string from) {
    _transitions.push_back({Transition::Cause::Trigger, std::move(from), std::move(to), std::move(trigger)});
    return *this;
}

Animator& Animator::OnBool(std::string parameter, bool value, std::string to, std::string from) {
    return OnInt(std::move(parameter), value, std::move(to), std::move(from));
}

Animator& Animator::OnInt(std::string parameter, int value, std::string to, std::string from) {
    _transitions.push_back({Transition::Cause::Parameter, std::move(from), std::move(to), std::move(parameter), value});
    return *this;
}

void Animator::SetTrigger(std::string name) {
    ResetTrigger(name);
    _triggers.push_back(std::move(name));
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(_triggers, name);
}

int Animator::GetInt(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Enter(const std::string& state) {
    const auto found = _states.find(state);
    if (found == _states.end()) throw InvalidOperationError("The animator has no state " + state);
    _current = state;
    Blend(found->second.clip, 1, found->second.fadeSeconds);
}

void Animator::OnEnable() {
    AnimationPlayer::OnEnable();
    if (_current.empty() && !_states.empty()) Enter(_first);
}

bool Animator::Follow(Transition::Cause cause, const std::function<bool(const Transition&)>& applies) {
    const auto found = std::ranges::find_if(_transitions, [&](const Transition& way) {
        return way.cause == cause && (way.from.empty() || way.from == _current) && applies(way);
    });
    if (found != _transitions.end()) Enter(found->to);
    return found != _transitions.end();
}

void Animator::Advance(float seconds) {
    using Cause = Transition::Cause;
    if (_states.empty()) return;
    if (_current.empty()) Enter(_first);

    for (const std::string& trigger : std::exchange(_triggers, {})) {
        const bool followed = Follow(Cause::Trigger, [&](const Transition& way) { return way.parameter == trigger; });
        if (!followed && _states.contains(trigger)) Enter(trigger);
    }
    Follow(Cause::Parameter,
           [&](const Transition& way) { return way.to != _current && GetInt(way.parameter) == way.value; });

    AnimationPlayer::Advance(seconds);
    if (!IsPlaying()) Follow(Cause::End, [](const Transition&) { return true; });
}

} // namespace engine
