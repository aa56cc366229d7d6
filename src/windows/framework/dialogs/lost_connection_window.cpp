/*
 * Logs and reports why the connection was lost, then waits for the button that restarts the game.
 * Construct has to supply the services before Init, which already sends an analytics event.
 */
#include "windows/framework/dialogs/lost_connection_window.h"

#include "engine/core/type_name.h"
#include "foundation/di/container.h"
#include "foundation/di/game_root.h"
#include "services/analytics/events.h"
#include "windows/framework/windows_manager.h"

void LostConnectionWindow::Construct(std::shared_ptr<WindowsManager> windows, Ref<ISceneLoader> sceneLoader,
                                     std::shared_ptr<GameAnalytics> analytics) {
    _windows = std::move(windows);
    _sceneLoader = std::move(sceneLoader);
    _analytics = std::move(analytics);
}

void LostConnectionWindow::OnCreate() {
    _restartGame->SetListener(this, &LostConnectionWindow::RestartGame);
}

void LostConnectionWindow::Init(const std::string& reason) {
    Log<LostConnectionWindow>::Warn("Lost connection window created with reason: " + reason);
    _analytics->Send(Disconnect(reason));
}

void LostConnectionWindow::Init(const std::exception& exception) {
    Log<LostConnectionWindow>::Warn(std::string("Lost connection window created with exception: ") + exception.what());
    // Analytics gets only the type's short name, so events group by kind of failure, while the
    // full message stays in the log. The reference keeps the dynamic type, so a derived exception
    // is reported under its own name.
    Init(engine::ShortTypeName(typeid(exception)));
}

void LostConnectionWindow::RestartGame() {
    // This window outlives scenes; if its own has gone meanwhile, the present one answers.
    if (!_sceneLoader) _sceneLoader = GameRoot::Instance().Get<ISceneLoader>();
    Close();
    // The other windows go before the scene is loaded, so that none carries over into the
    // restarted game.
    _windows->DestroyAll();
    _sceneLoader->Load(SceneType::Init);
}
