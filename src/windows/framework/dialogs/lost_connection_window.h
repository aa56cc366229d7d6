#pragma once

#include "foundation/scenes/scene_loader.h"
#include "services/analytics/game_analytics.h"
#include "windows/framework/window.h"

/// The end of the road for a run: its only action restarts the game.
class LostConnectionWindow : public Window {
public:
    Ref<ui::Button> _restartGame;

    void Init(const std::string& reason);
    void Init(const std::exception& exception);

private:
    void Construct(std::shared_ptr<WindowsManager> windows, Ref<ISceneLoader> sceneLoader,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    void OnCreate() override;
    void RestartGame();

    std::shared_ptr<WindowsManager> _windows;
    Ref<ISceneLoader> _sceneLoader;
    std::shared_ptr<GameAnalytics> _analytics;
};
