/*
 * Swaps the camera's culling mask when the screen becomes blocked or free, and leaves the mask
 * alone in between.
 */
#pragma once

#include "engine/render/camera.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold {

/// Stops drawing the board while a window hides it.
class CameraLayersSwitcher final : public Component {
public:
    Ref<engine::Camera> _camera;
    engine::LayerMask _clearScreen = engine::kAllLayers;
    engine::LayerMask _blockedScreen = 0;

private:
    void OnUpdate() override {
        const bool blocked = UI::Window::ScreenBlocked();
        if (std::exchange(_previousBlocked, blocked) != blocked)
            _camera->_cullingMask = blocked ? _blockedScreen : _clearScreen;
    }

    // Empty at first, which differs from both true and false, so the first update sets the mask
    // whatever the state.
    std::optional<bool> _previousBlocked;
};

} // namespace Emberfold
