#pragma once

#include "windows/framework/window.h"

/// The canvas under which one window lives. It survives scene loads and goes with its window.
class WindowRoot : public Component {
public:
    Ref<ui::Canvas> _canvas;

    /// A bare canvas.
    static Template<WindowRoot> DefaultTemplate();

    Ref<Window> Spawn(const Template<Window>& windowTemplate);

private:
    void OnCreate() override { Node().KeepAcrossScenes(); }

    Ref<Window> _window;
};
