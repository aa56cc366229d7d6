#pragma once

#include "engine/ui/image.h"
#include "windows/framework/window.h"
#include "windows/screenshot/blur.h"

/// The blurred still that stands in for the world behind a dialog. It stays open, hidden between stills.
class ScreenshotWindow : public Window {
public:
    Ref<ui::Image> _image;
    Blur::Material _blurMaterial;
    int _iterations = 0;

    void Show(std::shared_ptr<engine::Texture> texture);
    void Hide() { _image->SetEnabled(false); }

private:
    void OnDestroy() override { _blur.reset(); }

    std::optional<Blur> _blur;
};
