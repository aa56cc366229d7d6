/*
 * Checks each update whether dialogs block the screen and acts only when the answer changes. On
 * blocking, the camera renders the geometry layers once into the shared texture, which goes to the
 * still's window, and then draws only the UI mask; on unblocking, the still hides and the original
 * mask returns.
 */
#include "windows/screenshot/screenshot_window_spawner.h"

#include "engine/platform/screen.h"
#include "windows/framework/windows_manager.h"
#include "windows/screenshot/screenshot_window.h"

int ScreenshotWindowSpawner::GetPower2Analog(float value) {
    // 1080 stops the loop at 2048 and gives 1024, but exactly 1024 gives 512.
    int power = 2;
    while (power < value) power *= 2;
    return power / 2;
}

void ScreenshotWindowSpawner::Construct(std::shared_ptr<WindowsManager> windows) {
    const Vec2 size = engine::Screen::Size() * _textureResolutionFactor;
    _texture = std::make_shared<engine::RenderTexture>(Vec2i(GetPower2Analog(size.x), GetPower2Analog(size.y)));
    _windows = std::move(windows);
    _defaultMask = _camera->_cullingMask;
}

void ScreenshotWindowSpawner::OnUpdate() {
    if (_windows) UpdateState(_windows->ScreenBlocked() || _test);
}

void ScreenshotWindowSpawner::OnDestroy() {
    if (_texture) _texture->Release();
}

void ScreenshotWindowSpawner::UpdateState(bool blocked) {
    // The state starts empty, so the first call passes even with false.
    if (std::exchange(_state, blocked) == blocked) return;

    const auto still = _windows->GetOrSpawn<ScreenshotWindow>();
    if (blocked) {
        _camera->_cullingMask = _geometryMask;
        _camera->RenderInto(*_texture);
        still->Show(_texture);
    } else {
        still->Hide();
    }
    _camera->_cullingMask = blocked ? _uiMask : _defaultMask;
}
