#pragma once

#include <utility>

namespace engine {

/// Runs an action however its scope is left. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

} // namespace engine
