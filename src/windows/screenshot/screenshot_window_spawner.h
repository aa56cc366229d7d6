#pragma once

#include "engine/render/camera.h"
#include "foundation/prelude.h"

class WindowsManager;

/// Stops drawing the world while a dialog covers it, and shows a blurred still of it instead.
class ScreenshotWindowSpawner : public Component {
public:
    float _textureResolutionFactor = 1;
    Ref<engine::Camera> _camera;
    /// What goes into the still, and what the camera goes on drawing.
    engine::LayerMask _geometryMask = engine::kAllLayers;
    engine::LayerMask _uiMask = 0;
    /// Behaves as if a dialog were open.
    bool _test = false;

    /// The largest power of two below the value, and at least 1.
    static int GetPower2Analog(float value);

private:
    void Construct(std::shared_ptr<WindowsManager> windows);
    INJECT(Construct);

    void OnUpdate() override;
    void OnDestroy() override;
    void UpdateState(bool blocked);

    engine::LayerMask _defaultMask = engine::kAllLayers;
    std::shared_ptr<engine::RenderTexture> _texture;
    std::shared_ptr<WindowsManager> _windows;
    std::optional<bool> _state;
};
