#pragma once

#include "engine/ui/widgets.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold {

class DialogSubWindow;

namespace UI::Windows::Tutorial {

/// A tutorial's speech, at the top or the bottom of the screen.
class DialogWindow final : public Window {
public:
    enum class Orientation { Top, Bottom };

    std::vector<Ref<DialogSubWindow>> _subWindows;
    /// Shown only for a speech that a tap dismisses.
    std::vector<Ref<SceneObject>> _skipObjects;
    std::vector<Ref<ui::Button>> _skipButtons;

    void Init(const std::string& text, Orientation orientation, bool hideOnClick);
};

namespace Dialog {

void Show(const std::string& text, DialogWindow::Orientation orientation, bool hideOnClick = false);
inline bool Exists() {
    return Window::Contains<DialogWindow>();
}
inline void Stop() {
    Window::DestroyIfOpen<DialogWindow>();
}

} // namespace Dialog
} // namespace UI::Windows::Tutorial

/// The panel of one orientation. It slides in while it carries the speech, and parks off the screen otherwise.
class DialogSubWindow final : public Component {
public:
    using Orientation = UI::Windows::Tutorial::DialogWindow::Orientation;

    Orientation _orientation{};
    Ref<SceneObject> _root;
    Ref<ui::Box> _rectTransform;
    float _disabledOffset = 100;
    /// Seconds.
    float _offsetSmooth = 0.1f;
    Ref<ui::Text> _text;

    void Init(const std::string& text, Orientation orientation);

private:
    void OnCreate() override { MoveTo(_disabledOffset); }
    void OnUpdate() override;
    void MoveTo(float offset);

    bool _speaking = false;
    float _offsetVelocity = 0;
};

} // namespace Emberfold
