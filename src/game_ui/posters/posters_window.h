#pragma once

#include <functional>
#include <optional>

#include "windows/framework/window.h"

/// The loading screen: one of several posters, never the same twice in a row.
class PostersWindow : public Window {
public:
    std::vector<Ref<SceneObject>> _posters;
    Ref<ui::Button> _skip;
    Ref<SceneObject> _skipRoot;
    /// The least time, in seconds, that HideAfter keeps the poster up.
    float _duration = 0;

    /// Runs the operations in order, then closes once the least time has passed or the player skips it.
    /// A failure leaves the window open and reaches the caller.
    Task<> HideAfter(std::vector<std::function<Task<>()>> sources);

private:
    void OnCreate() override;
    void OnDestroy() override { _cancellationToken.Cancel(); }

    CancellationSource _cancellationToken;
};

/// A random index below `count` that differs from the one stored under the key last time, if it can; none of none.
std::optional<int> PickUnlikeLastTime(const std::string& prefsName, size_t count);
