#include "startup/scenes/scene_bootstrap.h"

#include "minigame/model/save/cloud_sync.h"
#include "server/protocol/typed_requester.h"
#include "server/transport/connection.h"
#include "state/account/login_manager.h"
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
    // Before any wait: a restart meanwhile disposes the services.
    const auto login = _container->CursedGet<LoginManager>();
    const auto connection = _container->CursedGet<IConnection>();
    const auto requester = _container->CursedGet<TypedRequester>();
    const auto road = _container->CursedGet<Emberfold::CloudSync>();
    const std::optional<int> userId =
        login->Login().Exists() ? std::optional(login->Login().Current().UserId) : std::nullopt;
    const ExpiringToken session = login->Token().Exists() ? login->Token().Current() : ExpiringToken{};
    // While the connection still holds the user's session, so that another device finds what was played here; what
    // cannot go now goes later under that session, which the road keeps before it is forgotten here.
    std::optional<Task<>> unsent;
    if (userId) unsent = road->UploadUnsent(*userId, session);
    login->ForgetToken();
    Leave();
    if (unsent) co_await *unsent;
    // The sign-in ends here, whatever happened meanwhile: what it still has queued or awaited is neither sent nor
    // waited for under the next.
    requester->EndSignIn();
    connection->DropQueued();
    if (!Exists() || SceneLoader::Loading()) co_return;
    co_await connection->Reconnect();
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
