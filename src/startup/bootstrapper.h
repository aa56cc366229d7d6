#pragma once

#include "foundation/di/container.h"
#include "foundation/di/context.h"
#include "foundation/di/game_root.h"
#include "foundation/hooks/engine_events_provider.h"
#include "foundation/scenes/scene_loader.h"
#include "kit/sound_switch.h"
#include "server/device/replaceble_device_id.h"
#include "server/transport/web_socket_exchanger_config.h"
#include "services/ads/mediation_instance.h"
#include "services/ads/mediation_rewarded_video.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/attribution_analytics.h"
#include "services/analytics/game_analytics.h"
#include "services/music/music_player.h"
#include "services/purchases/store_purchaser.h"
#include "services/quality/perfomance_step.h"
#include "services/quality/perfomance_update.h"
#include "state/connection/connection_refresher.h"
#include "state/products/product_catalog_manager.h"
#include "state/storage/localization_update.h"
#include "windows/framework/window_root.h"
#include "windows/framework/windows_manager.h"

/// The main game's only entry point. It builds every service, waits for the server and loads the sign-in scene, and
/// then stays behind as the services' owner. Loading its scene again restarts the game: the new one ends the old.
class Bootstrapper final : public Component, public ISceneLoader, public IDisposable {
public:
    std::shared_ptr<ProjectConfig> _projectConfig;
    WebSocketExchangerConfig _webSocketExchangerConfig;
    SettingsConfig _settingsConfig;
    std::shared_ptr<ClientProductCatalog> _products;
    Template<Component> _eventReportTemplate;
    Template<WindowRoot> _windowsRootTemplate;
    WindowsPathes _windowsPathes;

    // These sit on or below the bootstrapper's own object, and so last as long as it does.
    Ref<Core::Sounds::MusicPlayer> _music;
    Ref<kit::SoundSwitch> _soundSwitch;
    Ref<EngineEventsProvider> _eventsProvider;
    Ref<AttributionAnalytics> _attributionAnalytics;
    Ref<MediationInstance> _mediation;
    Ref<MediationRewardedVideo> _rewardedVideo;
    Ref<ConnectionRefresher> _connectionRefresher;
    Ref<Core::AdaptivePerfomance::PerfomanceStep> _perfomanceStep;
    Ref<Core::AdaptivePerfomance::PerfomanceUpdate> _perfomanceUpdate;
    /// The developer tools, injected once the container is published.
    Ref<Component> _testUtils, _debugMenu;
    /// Injected once every service is registered.
    std::vector<Ref<Object>> _objectsToDI;

    const std::shared_ptr<SceneObjectDIContainer>& Container() const { return _container; }
    /// The replaceable identifier in a build with the debug menu, else the device's own.
    std::shared_ptr<IDeviceId> DeviceId() const;
    /// Asks for tracking consent where the platform has a prompt. It is no step of start-up.
    static Task<bool> InitIOSAppTracking();

    /// Whatever is asked for during start-up, the answer is a restart.
    void Load(SceneType scene) override;
    void Dispose() override;

private:
    void OnCreate() override { SetFramePacing(); }
    void OnStart() override;
    void OnDestroy() override { Dispose(); }
    void OnApplicationQuit() override { Dispose(); }

    Task<> StartUp(CancellationToken cancellation);
    void InitEventReport();
    Task<> InitAnalytics(CancellationToken cancellation);
    Task<> WaitForConnection(int sessionNumber, CancellationToken cancellation);
    static void SetFramePacing();

    // In service_registry.cpp.
    void InitDI();
    void InitSettings(DI::Context& context);
    void InitServices(DI::Context& context);
    void InitLink(DI::Context& context);
    void ConstructPrivateServices();
    void DisposePrivateServices();

    GameRoot _root;
    CancellationSource _cancellationTokenSource;
    std::shared_ptr<SceneObjectDIContainer> _container;
    std::shared_ptr<DI::Context> _context;
    std::vector<std::shared_ptr<IDisposable>> _privateServices;
    std::shared_ptr<::DeviceId> _deviceId;
    std::shared_ptr<ReplacebleDeviceId> _replacebleDeviceId;
    std::shared_ptr<StorePurchaser> _purchaser;
    std::shared_ptr<Core::Analytics::AnalyticsSender> _rawAnalytics;
    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<WindowsManager> _windows;
};
