#pragma once

#include "windows/framework/window.h"

/// A title screen whose bar fills over a fixed time, after which it closes.
class SplashScreenWindow : public Window {
public:
    Ref<ui::Slider> _progress;
    float _dummyLoadingDuration = 3;

private:
    void OnStart() override { StartRoutine(Fill()); }

    Routine Fill() {
        co_await TweenByFrameTime(_dummyLoadingDuration, [this](float t) { _progress->SetValue(t); });
        Close();
    }
};
