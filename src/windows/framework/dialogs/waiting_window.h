#pragma once

#include <functional>
#include <vector>

#include "foundation/objects/animation_container.h"
#include "windows/framework/window.h"

/// Covers the screen while an operation runs, with a spinner if it takes long, and closes however it ends.
///
///     const bool bought = co_await _windows->Spawn<WaitingWindow>()->Init([this] { return _market->Buy(); });
class WaitingWindow : public Window {
public:
    AnimationContainer _show;
    /// Seconds before the spinner appears.
    float _showOffset = 0;

    /// Gives the operation's result, or its failure, once the window has closed.
    template <std::invocable Operation>
    std::invoke_result_t<Operation> Init(Operation operation) {
        return Init(false, std::move(operation));
    }

    template <std::invocable Operation>
    std::invoke_result_t<Operation> Init(bool forceShow, Operation operation) {
        if (forceShow) TryShow();
        const auto task = Attempt(std::move(operation));
        co_await engine::WhenAny(task);
        if (Exists() && !IsDestroying()) Close();
        co_return task.Result();
    }

    /// One after another; a failure leaves the rest unstarted.
    using Operations = std::vector<std::function<Task<>()>>;
    Task<> Init(Operations operations) { return Init(false, std::move(operations)); }
    Task<> Init(bool forceShow, Operations operations);

private:
    /// Turns an exception thrown on the way in into a failed task.
    template <class Operation>
    static std::invoke_result_t<Operation> Attempt(Operation operation) {
        co_return co_await operation();
    }
    static Task<> RunInOrder(Operations operations);

    void OnStart() override;
    void TryShow();

    bool _shown = false;
};
