#include "startup/scenes/scene_bootstrap.h"

#include "minigame/model/game.h"
#include "server/transport/connection.h"
#include "state/account/login_manager.h"
#include "state/dragons/dragons_save_manager.h"
#include "windows/framework/windows_manager.h"

DI::Context& SceneBootstrap::Enter(std::shared_ptr<SceneObjectDIContainer> container,
                                   const std::vector<DI::SourcePtr>& services) {
    _container = std::move(container);
    _windows = _container->CursedGet<WindowsManager>();
    _context = std::make_shared<DI::Context>();
    _context->Register<ISceneLoader>(Ref<SceneBootstrap>(this));
    _context->AddRange(services);
    _container->AddContext(_context);
    _container->Inject(*this);
    return *_context;
}

void SceneBootstrap::Leave() {
    _tokenSource.Cancel();
    _windows->DestroyAll();
}

void SceneBootstrap::Restart() {
    Leave();
    SceneLoader::LoadSceneAsync(InitArgs()).Detach();
}

Task<> SceneBootstrap::LogOut() {
    const auto login = _container->CursedGet<LoginManager>();
    login->ForgetToken();
    Leave();
    // While the connection still holds the user's session, so that another device finds what was played here.
    if (login->Login().Exists()) {
        co_await Emberfold::Game::UploadUnsent(_container->CursedGet<DragonsSaveManager>(),
                                               login->Login().Current().UserId);
    }
    co_await _container->CursedGet<IConnection>()->Reconnect();
    if (Exists()) co_await SceneLoader::LoadSceneAsync(LoginArgs{_container});
}

void SceneBootstrap::Refuse(SceneType scene) {
    throw InvalidOperationError(Format("Cannot tranzit to {0} scene", scene));
}

void SceneBootstrap::OnDestroy() {
    _tokenSource.Cancel();
    if (const auto context = std::exchange(_context, nullptr)) {
        _container->RemoveContext(context);
        DI::ContextExtentions::TryDispose(*context);
    }
}
