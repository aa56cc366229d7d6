/*
 * Brings the quest editor to life: it fills a container with views and services, injects them into
 * the scene's objects, signs in, updates the catalogs and then opens the board. The order matters,
 * since services are built from what is already registered and the drop-downs list what the
 * catalogs hold. OnDestroy takes the container apart again.
 */
#include "devtools/quest_editor/quests_editor_bootstrap.h"

#include "devtools/quest_editor/canvas/quests_display.h"
#include "devtools/quest_editor/dialogues/dialogs_display.h"
#include "devtools/quest_editor/popup/requirement_display.h"
#include "foundation/di/container.h"
#include "server/device/device_id.h"
#include "server/protocol/message_exchanger.h"
#include "server/protocol/typed_exchanger.h"
#include "server/protocol/typed_requester.h"
#include "server/transport/web_socket_exchanger.h"
#include "state/account/login_manager.h"
#include "state/catalogs/catalogs.h"
#include "state/connection/connection_refresher.h"
#include "state/connection/lost_connection_notice.h"
#include "state/connection/ping_manager.h"
#include "state/connection/refresh_token_manager.h"

namespace Core::Quests::Tools {

namespace {

/// The editor has no windows, and works on without the server.
class LoggedLostConnection final : public ILostConnectionNotice {
public:
    void Show(std::string_view reason) override { Console::Error(Format("The server cannot be reached: {0}", reason)); }
};

} // namespace

Task<> QuestsEditorBootstrap::StartUp(CancellationToken cancellation) {
    _context = std::make_shared<DI::Context>();
    _container = std::make_shared<SceneObjectDIContainer>();
    _container->AddContext(_context);
    RegisterViews();
    RegisterServices();

    // Injection waits until both Register methods have run, so that the scene's objects can find
    // the views as well as the services.
    _container->Inject(*_connectionRefresher);
    _container->Inject(_display->Node());
    _container->Inject(_editPopUp->Node());
    _container->Inject(*_icons);
    _container->Inject(_dialogs->Node());

    _connectionRefresher->StartProcess();
    co_await _container->CursedGet<LoginManager>()->SignInDeviceId();
    // The scene may be closed while a request is under way. The check after each wait ends the
    // start-up there, before it touches the components again.
    cancellation.ThrowIfCancelled();
    co_await _container->CursedGet<Managers::Catalogs>()->UpdateAll(true);
    cancellation.ThrowIfCancelled();

    // The board and the dialogue button come into use only after both waits have finished.
    _display->Init(_data);
    _openDialogs->SetListener(this, [this] { _dialogs->Show(); });
}

void QuestsEditorBootstrap::RegisterViews() {
    // The container is put into its own context, so that objects it makes can ask for it and
    // create others.
    _context->Register(_container);
    _context->Register(_container->Instantiate<QuestDisplay::Fabric>());
    _context->Register(_container->Instantiate<RequirementDisplay::Fabric>());
    _context->Register(_container->Instantiate<SpeechDisplay::Fabric>());
    _context->Register(_container->Instantiate<SpeechesDisplay::Fabric>());
    _context->Register(_container->Instantiate<ForkDislpay::Fabric>());
    _context->Register<IDialogsSource>(_dialogs);
    _context->Register(_editPopUp);
    // Registered under the interface, so users of the quest list depend on Quests() and not on the
    // whole board.
    _context->Register<IEditorQuestsSource>(_display);
    _context->Register(_persons);
    _context->Register(_backgrounds);
}

void QuestsEditorBootstrap::RegisterServices() {
    const auto& link = _webSocketExchangerConfig;
    const auto socket = std::make_shared<WebSocketExchanger>(Node(), link.URI(), link.ResponseMaxLength(),
                                                             link.SendBufferSize(), link.ReceiveBufferSize());
    // A request that times out is only logged; no window is shown for it.
    const TypedRequester::TimeoutAction onTimeout = [](const std::exception& error) { Console::Error(error.what()); };

    _context->Register<IDeviceId>(_customDeviceId);
    _context->Register<ILostConnectionNotice>(std::make_shared<LoggedLostConnection>());
    // The same socket goes in under three types, so whoever asks for any of them shares one
    // connection.
    _context->Register(socket);
    _context->Register<IConnection>(socket);
    _context->Register<IExchanger>(socket);
    _context->Register<IMessageExchanger>(_container->Instantiate<MessageExchanger>());
    _context->Register<ITypedExchanger>(_container->Instantiate<TypedExchanger>());
    _context->Register<ITypedRequester>(_container->Instantiate<TypedRequester>(onTimeout));
    _context->Register(_container->Instantiate<PingManager>());
    // The device id is read at this point, so it must be in place before StartUp runs.
    _context->Register(_container->Instantiate<LoginManager>(_customDeviceId->Value()));

    const auto catalogs = _context->Register(_container->Instantiate<Managers::Catalogs>());
    // The tables that the catalogs hand back are registered on their own too, because
    // ResourcesSource and BuildingTypesSource each ask for a single table. Both sources must
    // therefore be instantiated after these lines, and ResourcesSource after the icons as well.
    _context->Register(catalogs->Register<Managers::Buildings>());
    _context->Register(catalogs->Register<Managers::Resources>());
    _context->Register(_icons);
    _context->Register<IResourcesSource>(_container->Instantiate<ResourcesSource>());
    _context->Register<IBuildingTypesSource>(_container->Instantiate<BuildingTypesSource>());
    _context->Register(_container->Instantiate<RefreshTokenManager>());
}

void QuestsEditorBootstrap::OnDestroy() {
    // Without a context StartUp never began, and there is nothing to undo.
    if (!_context) return;
    // The refresher stops first, while the services it was injected with still exist.
    if (_connectionRefresher) _connectionRefresher->Dispose();
    _container->RemoveContext(_context);
    DI::ContextExtentions::TryDispose(*_context);
}

} // namespace Core::Quests::Tools
