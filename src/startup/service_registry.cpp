// What the root container holds. A service can depend only on those registered before it.

#include "minigame/model/save/cloud_sync.h"
#include "minigame/model/store/purchaser.h"
#include "server/protocol/message_exchanger.h"
#include "server/protocol/own_link.h"
#include "server/protocol/typed_exchanger.h"
#include "server/protocol/typed_requester.h"
#include "server/transport/web_socket_exchanger.h"
#include "services/ads/ad_display.h"
#include "services/purchases/external_purchaser.h"
#include "services/settings/settings_data.h"
#include "startup/bootstrapper.h"
#include "startup/view_fabrics.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "state/account/server_time_mamager.h"
#include "state/bindings.h"
#include "state/building/extended_pocket.h"
#include "state/building/pocket_manager.h"
#include "state/building/townhall_pointer.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/catalogs.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/contest_info.h"
#include "state/catalogs/multi_prices.h"
#include "state/catalogs/quest_templates.h"
#include "state/catalogs/resources.h"
#include "state/catalogs/workers.h"
#include "state/client_catalogs/requiroment_description_catalog.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/connection/lost_connection_notice.h"
#include "state/connection/ping_manager.h"
#include "state/connection/refresh_token_manager.h"
#include "state/contests/contest_room_manager.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/craft/craft_manager.h"
#include "state/dragons/dragons_save_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/prices/building_build_price_func.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/prices/enough_checker.h"
#include "state/products/product_catalog_manager.h"
#include "state/products/product_update.h"
#include "state/quests/quests_manager.h"
#include "state/region/player_data_manager.h"
#include "state/region/region_catalog_manager.h"
#include "state/region/region_manager.h"
#include "state/rewards/rewards_manager.h"
#include "state/storage/token_saver.h"
#include "state/storage/user_attached_data.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/framework/dialogs/error_window.h"
#include "windows/framework/dialogs/lost_connection_window.h"

namespace {

namespace Managers = Core::Managers;

/// How the link, which lies below the windows, opens the lost-connection window.
class LostConnectionNotice final : public Object, public ILostConnectionNotice {
public:
    explicit LostConnectionNotice(std::shared_ptr<IWindowsManager> windows) : _windows(std::move(windows)) {}

    void Show(std::string_view reason) override {
        _windows->GetOrSpawn<LostConnectionWindow>()->Init(std::string(reason));
    }
    // Not part of the interface: InitLink hands it to TypedRequester as the timeout action, so a
    // request that times out opens the same window class, filled from the exception instead of a
    // text.
    void ShowFailure(const std::exception& failure) { _windows->GetOrSpawn<LostConnectionWindow>()->Init(failure); }

private:
    std::shared_ptr<IWindowsManager> _windows;
};

/// Has the container build each of these in turn, and registers it under its own class.
template <class... Services>
void Build(DI::Context& context, SceneObjectDIContainer& container) {
    (context.Register(container.Instantiate<Services>()), ...);
}

// Unlike in Build, the Catalogs object makes each table, and the context then registers what it
// returned. The comma fold runs from left to right, so tables are made in the order listed.
template <class... Tables>
void RegisterCatalogs(DI::Context& context, Catalogs& catalogs) {
    (context.Register(catalogs.Register<Tables>()), ...);
}

/// Emberfold grants and confirms its own.
std::vector<std::string> EmberfoldProducts() {
    // Each SKU is the name of the product's enumerator, so renaming an enumerator also changes
    // which SKU is left to Emberfold.
    std::vector<std::string> skus;
    for (const auto& product : Emberfold::IAPProductCatalog::Instance().GetProducts()) {
        skus.emplace_back(engine::EnumName(product._IAPID));
    }
    return skus;
}

} // namespace

void Bootstrapper::InitDI() {
    const auto context = std::make_shared<DI::Context>();
    _container = std::make_shared<SceneObjectDIContainer>();
    // The context is still empty here. Container and bootstrapper share this one object, so
    // whatever is registered later can be resolved without adding it again.
    _container->AddContext(context);
    // Kept before it is filled, so that a start-up that fails half-way still has its services disposed.
    _context = context;

    context->Register(_container);
    // Settings go first, so that a service built by InitServices can already take them.
    InitSettings(*context);
    InitServices(*context);
}

void Bootstrapper::InitSettings(DI::Context& context) {
    // The inner call registers the object under its own class and returns it, and the outer one
    // registers it again under the interface. Both lookups therefore reach the same instance, and
    // a language stored through one is seen through the other.
    context.Register<IStorage<SystemLanguage>>(context.Register(std::make_shared<LanguageData>()));
    Build<GraphicsData, GraphicsAdaptiveAutoData, MusicFlagData, MusicVolumeData, SoundFlagData, VibrationFlagData>(
        context, *_container);
}

void Bootstrapper::InitLink(DI::Context& context) {
    const auto& config = _webSocketExchangerConfig;
    const auto socket = std::make_shared<WebSocketExchanger>(Node(), config.URI(), config.ResponseMaxLength(),
                                                             config.SendBufferSize(), config.ReceiveBufferSize());
    // Needs _windows, which InitServices creates before it calls InitLink.
    const auto notice = std::make_shared<LostConnectionNotice>(_windows);

    context.Register<ILostConnectionNotice>(notice);
    // One socket is registered under three types, so a service that asks for the class, the
    // connection or the exchanger gets the same link. The message and typed layers are built after
    // it and can take it from the context.
    context.Register(socket);
    context.Register<IConnection>(socket);
    context.Register<IExchanger>(socket);
    context.Register<IMessageExchanger>(_container->Instantiate<MessageExchanger>());
    context.Register<ITypedExchanger>(_container->Instantiate<TypedExchanger>());
    // The timeout action holds the notice only weakly; its registration as ILostConnectionNotice
    // above is what keeps it alive.
    context.Register<ITypedRequester>(context.Register(_container->Instantiate<TypedRequester>(
        TypedRequester::TimeoutAction(engine::Weakly(notice.get(), &LostConnectionNotice::ShowFailure)))));
}

// Fills the context in order of dependency: the objects that the bootstrapper already has, the
// link, the managers that talk over it, purchases and ads, the view factories, the catalogs and
// what is computed from them. Injection into existing objects ends it. Moving a line up can leave
// a constructor without a service that it asks for.
void Bootstrapper::InitServices(DI::Context& context) {
    SceneObjectDIContainer& container = *_container;
    _windows = std::make_shared<WindowsManager>(_windowsRootTemplate, _windowsPathes, container);
    _purchaser = std::make_shared<StorePurchaser>();

    context.Register(_projectConfig);
    context.Register(_rawAnalytics);
    context.Register(_analytics);
    context.Register(_eventsProvider);
    context.Register(DeviceId());
    context.Register(_replacebleDeviceId);
    context.Register(_products);
    context.Register<IWindowsManager>(context.Register(_windows));
    InitLink(context);

    Build<RegionCatalogManager, PingManager>(context, container);
    // The string given by hand fills adUserId, so the device id is what LoginManager reports with
    // setAdUserId. The other three constructor parameters come from the context. The result is
    // kept because AdDisplay and UserAttachedData are made by hand below and need it.
    const auto login = context.Register(container.Instantiate<LoginManager>(::DeviceId().Value()));
    Build<PinRequestManager, ServerTimeMamager, ProductCatalogManager, RegionManager, PlayerDataManager, PocketManager,
          WarehouseManager, OrdersManager, CraftManager, ResourcesMarketManager, MarketManager, ContestRoomManager,
          RewardsManager, OffersManager, QuestsManager, DragonsSaveManager>(context, container);
    // What the device owes the server of Emberfold's save outlives Emberfold's scene, and its user's sign-in.
    context.Register(std::make_shared<OwnLinks>(Node(), _webSocketExchangerConfig));
    Build<Emberfold::CloudSync>(context, container);
    // TokenData takes the session server from the link's configuration, so it is made here and
    // passed in rather than resolved.
    context.Register(
        container.Instantiate<TokenSaver>(std::make_shared<TokenData>(_webSocketExchangerConfig.SessionServer())));
    Build<TownhallPointer>(context, container);

    context.Register(_purchaser);
    // Names Emberfold's SKUs to ExternalPurchaser, with a callback that ignores its first argument
    // and passes the receipt to Emberfold's own settlement.
    context.Register(container.Instantiate<ExternalPurchaser>())
        ->LeaveToTheirOwner(EmberfoldProducts(), [](std::string, std::string receipt) {
            return Emberfold::Purchaser::Settlement(std::move(receipt));
        });
    context.Register(std::make_shared<AdDisplay>(_rewardedVideo, login, _analytics));
    RegisterViewFabrics(context, container);

    // Has to exist before the next call, since each table is created through it.
    const auto catalogs = context.Register(container.Instantiate<Catalogs>());
    RegisterCatalogs<Managers::Buildings, Managers::Constants, Managers::MultiPrices, Managers::ContestInfo,
                     Managers::Resources, Managers::QuestTemplates, Managers::Workers>(context, *catalogs);
    // Built after the tables, so that a constructor here can take one of them.
    Build<EnoughChecker, BuildingBuildPriceFunc, BuildingUpgradePriceFunc, BuildingCoordinatesFunc, ExtendedPocket>(
        context, container);
    // Takes the login manager's updatable player, not a user id: LoginManager's constructor signs
    // nobody in, so there may be no real id yet.
    context.Register(std::make_shared<Core::DataStorage::UserAttachedData>(login->Login()));
    context.Register(_rewardedVideo);

    // From here on the objects already exist, so the container only supplies their dependencies.
    // This follows the last registration, so they can ask for whatever was registered above.
    container.Inject(*_analytics);
    container.Inject(Global<ResourceIcons>());
    container.Inject(Global<RequiromentDescriptionCatalog>());
    container.Inject(*_music);
    container.Inject(*_soundSwitch);
    for (const auto& object : _objectsToDI) container.Inject(*object);
}

// May be called repeatedly: the previous set is disposed first, so two sets of bindings never
// react to the same events side by side. InitDI must have run, as the container is used at once.
void Bootstrapper::ConstructPrivateServices() {
    DisposePrivateServices();
    _container->Inject(*_connectionRefresher);
    _container->Inject(*_perfomanceStep);
    _container->Inject(*_perfomanceUpdate);

    // A braced list is evaluated from left to right, so this is the order of construction, and
    // also the order in which DisposePrivateServices goes through them. The refresher is an
    // existing object that joins the list, and it was injected above before doing so.
    _privateServices = {
        _container->Instantiate<RefreshTokenManager>(),
        engine::Share(*_connectionRefresher),
        _container->Instantiate<Bindings>(),
        _container->Instantiate<ProductUpdate>(),
        _container->Instantiate<LocalizationUpdate>(_settingsConfig.Localization()),
    };
    // Added last, so it is also disposed last.
    if (_projectConfig->ShowServerErrors()) _privateServices.push_back(_container->Instantiate<ErrorWindowSpawner>());
}

void Bootstrapper::DisposePrivateServices() {
    // The member is emptied before the first Dispose runs, so a second call, even one made from
    // within a Dispose, finds nothing to dispose twice. The loop keeps the exchanged list alive
    // until it ends.
    for (const auto& service : std::exchange(_privateServices, {})) service->Dispose();
}
