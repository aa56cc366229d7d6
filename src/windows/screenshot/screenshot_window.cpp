/*
 * Shows a blurred copy of a given picture, stretched over the window.
 */
#include "windows/screenshot/screenshot_window.h"

#include "windows/framework/dressing.h"

void ScreenshotWindow::Show(std::shared_ptr<engine::Texture> texture) {
    // Made at the first picture, when its size is known; later pictures are painted into a texture
    // of that same size.
    if (!_blur) _blur.emplace(texture->Size(), _blurMaterial, _iterations);
    _image->SetSprite(Sprite(_blur->BlurTexture(std::move(texture))));
    _image->SetEnabled(true);
}

namespace {

const WindowTemplate<ScreenshotWindow> kScreenshot([](ScreenshotWindow& window) {
    window._image = dress::Passive(window, order::kStill).Child<ui::Image>().Fill();
    window._image->_fit = ui::Fit::Stretch;
    // Two iterations come to 2 * 2 + 1 = 5 blur passes.
    window._iterations = 2;
});

} // namespace
