/*
 * Scales an embedded rating between small and full size. Show and Hide set a target, which
 * OnUpdate approaches with smoothing, and they switch the dimmer and an open monologue off or on.
 */
#include "game_ui/contests/rating_world_window.h"

#include "game_ui/steps/monologue_window.h"
#include "windows/framework/windows_manager.h"

void RatingWorldWindow::Init(const ContestRoomManager::Room& room, RatingWindow::Members members) {
    _window->Init(room, std::move(members), [this] { Hide(); });
    _zoom->SetListener(this, &RatingWorldWindow::Show);
    // Sets the size at once, so that the first Hide has no distance to animate.
    Node().SetLocalScale(_smallScale);
    Hide();
}

void RatingWorldWindow::SetTarget(float targetScale) {
    _targetScale = targetScale;
    // Each new target starts from rest; speed left from the last move would carry over.
    _velocity = 0;
}

void RatingWorldWindow::Zoom(bool large) {
    SetTarget(large ? 1 : _smallScale);
    _dimmer->SetActive(!large);
    if (const auto monologue = _windows->Get<MonologueWindow>()) monologue->SetActive(!large);
}

void RatingWorldWindow::OnUpdate() {
    Node().SetLocalScale(engine::SmoothDamp(Node().LocalScale().x, _targetScale, _velocity, _smooth, Time::Delta()));
}
