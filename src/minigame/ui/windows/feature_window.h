#pragma once

#include "engine/ui/widgets.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold {

/// Spawns a window and hands the arguments to its Init.
template <std::derived_from<UI::Window> T, class... Args>
void OpenWindow(Args&&... args) {
    if (const auto window = UI::Window::Spawn<T>()) window->Init(std::forward<Args>(args)...);
}

template <std::derived_from<UI::Window> T>
Ref<T> GetOrSpawnWindow() {
    const auto open = UI::Window::Get<T>();
    return open ? open : UI::Window::Spawn<T>();
}

/// A window that closes itself, as its exit buttons make it do.
template <class Self>
class FeatureWindow : public UI::Window {
public:
    std::vector<Ref<ui::Button>> _exits;

    /// False from the moment it begins to close.
    bool IsOpen() const { return Get<Self>().Get() == this; }
    void Close() {
        if (IsOpen()) Destroy<Self>();
    }

private:
    void OnCreate() final {
        for (const auto& exit : _exits) exit->SetListener(this, &FeatureWindow::Close);
    }
};

} // namespace Emberfold
