#include "startup/bootstrapper.h"

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "game_ui/posters/posters_window.h"
#include "services/analytics/event_report_analytics.h"
#include "services/analytics/events.h"
#include "services/analytics/mobile_analytics_sender.h"
#include "services/hooks/ios_app_tracking_transparency.h"

using Logger = Log<Bootstrapper>;

void Bootstrapper::OnStart() {
    for (const auto& other : engine::Scenes::FindAll<Bootstrapper>()) {
        if (!other || other.Get() == this) continue;
        other->Dispose();
        other->Node().DestroyImmediate();
    }
    StartUp(_cancellationTokenSource.Token()).Detach();
}

Task<> Bootstrapper::StartUp(CancellationToken cancellation) {
    Logger::Info("bootstrap_start");
    Node().KeepAcrossScenes();

    PrefsData<int> sessions("SessionNumber", 0);
    const int sessionNumber = sessions.Value();
    sessions.SetValue(TruncateToInt(sessionNumber + 1.0));
    Logger::Info("bootstrap_sessionNumber");

    co_await _mediation->Init(std::make_shared<::DeviceId>(), _projectConfig->DebugMenu());
    cancellation.ThrowIfCancelled();
    InitEventReport();

    _deviceId = std::make_shared<::DeviceId>();
    _replacebleDeviceId = std::make_shared<ReplacebleDeviceId>(_deviceId);
    Logger::Info("bootstrap_eventreport");

    co_await InitAnalytics(cancellation);
    Logger::Info("bootstrap_analytics");
    _analytics->Send(LoadingStart(sessionNumber));

    SetFramePacing();
    Logger::Info("bootstrap_framerate");
    // The renderer has no debug panel to switch off, and enumerations are read by name without any set-up; the lines
    // still mark how far start-up has come.
    Logger::Info("bootstrap_debugcanvas");
    Logger::Info("bootstrap_json");

    InitDI();
    Logger::Info("bootstrap_di");
    ConstructPrivateServices();
    Logger::Info("bootstrap_services");

    _attributionAnalytics->Init(_purchaser->OnProcessPurchase());
    _root.Init(_container);
    _container->Inject(*_testUtils);
    _container->Inject(*_debugMenu);
    _windows->Spawn<PostersWindow>();

    co_await WaitForConnection(sessionNumber, cancellation);
    Console::Info("Bootstrap_finish");
    co_await SceneLoader::LoadSceneAsync(LoginArgs{_container});
}

void Bootstrapper::InitEventReport() {
    Logger::Info("bootstrap_eventreport");
    _eventReportTemplate.Instantiate(Node());
}

Task<> Bootstrapper::InitAnalytics(CancellationToken cancellation) {
    using namespace Core::Analytics;
    _rawAnalytics = std::make_shared<AnalyticsSender>();
    co_await _rawAnalytics->Init(cancellation,
                                 {std::make_shared<MobileAnalyticsSender>(), std::make_shared<EventReportAnalytics>()});
    cancellation.ThrowIfCancelled();
    _analytics = std::make_shared<GameAnalytics>(_rawAnalytics, DeviceId());
    Logger::Info("Analytics inited");
}

Task<> Bootstrapper::WaitForConnection(int sessionNumber, CancellationToken cancellation) {
    // If the server cannot be reached, the lost-connection window needs somebody to ask for a restart.
    const auto startUpContext = std::make_shared<DI::Context>();
    startUpContext->Register<ISceneLoader>(Ref<Bootstrapper>(this));
    _container->AddContext(startUpContext);

    _connectionRefresher->StartProcess();
    while (!_connectionRefresher->Connected()) co_await NextFrame(cancellation);

    _analytics->Send(LoadingFinish(sessionNumber));
    _container->RemoveContext(startUpContext);
}

Task<bool> Bootstrapper::InitIOSAppTracking() {
    return Plugins::SDK::IOSAppTracking::IOSAppTrackingTransparency::Authorize();
}

void Bootstrapper::SetFramePacing() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(120);
}

std::shared_ptr<IDeviceId> Bootstrapper::DeviceId() const {
    if (_projectConfig->DebugMenu()) return _replacebleDeviceId;
    return _deviceId;
}

void Bootstrapper::Load(SceneType) {
    _windows->DestroyAll();
    SceneLoader::LoadSceneAsync(InitArgs()).Detach();
}

void Bootstrapper::Dispose() {
    // First, so that no sequence that a disposed service releases goes any further.
    _cancellationTokenSource.Cancel();
    if (const auto context = std::exchange(_context, nullptr)) {
        _container->RemoveContext(context);
        DI::ContextExtentions::TryDispose(*context);
    }
    DisposePrivateServices();
}
