#pragma once

#include "game_ui/contests/rating_window.h"

/// The final rating on the reward stage: small beside the host's speech until a tap enlarges it.
class RatingWorldWindow : public Window {
public:
    Ref<RatingWindow> _window;
    Ref<ui::Button> _zoom;
    float _smallScale = 0.7f;
    float _smooth = 0;
    Ref<SceneObject> _dimmer;

    void Init(const ContestRoomManager::Room& room, RatingWindow::Members members);
    void Show() { Zoom(true); }
    void Hide() { Zoom(false); }
    void SetTarget(float targetScale);

private:
    void Construct(std::shared_ptr<WindowsManager> windows) { _windows = std::move(windows); }
    INJECT(Construct);

    void OnUpdate() override;
    void Zoom(bool large);

    std::shared_ptr<WindowsManager> _windows;
    float _velocity = 0;
    float _targetScale = 1;
};
