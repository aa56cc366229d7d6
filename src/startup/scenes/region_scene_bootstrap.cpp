/*
 * Runs the town from loading to leaving. Entering puts the scene's parts in its context; Run then
 * reads the server's state behind a poster, starts the presenters and opens the HUD. Beside this,
 * _relink follows the connection: a new link sets SigningIn, a valid token after it sets Reading,
 * and the end of the latest read sets None, while HoldTheScreen keeps a waiting window up. Leaving
 * for another scene cancels the shared token, which the waits and callbacks here check before they
 * go on.
 */
#include "startup/scenes/region_scene_bootstrap.h"

#include "game_ui/contests/competitions_avalable_window.h"
#include "game_ui/hud/hud_window.h"
#include "game_ui/posters/posters_window.h"
#include "minigame/ui/windows/plain_windows.h"
#include "region_view/buildings/region_presenter.h"
#include "region_view/camera/camera_mover.h"
#include "region_view/camera/player_area_bounds.h"
#include "region_view/fog/fog_of_war.h"
#include "region_view/markers/boid_markers.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/orders/orders_presenter.h"
#include "region_view/outline/ountline_painter_list.h"
#include "region_view/outline/territories.h"
#include "region_view/points/build_points.h"
#include "region_view/points/dirty_points_presenter.h"
#include "region_view/previews/preview_generator.h"
#include "region_view/rewards/rewards_observer.h"
#include "region_view/terrain/terrain_spawner.h"
#include "server/transport/connection.h"
#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/building/pocket_manager.h"
#include "state/building/workers_pointer.h"
#include "state/catalogs/catalogs.h"
#include "state/connection/lost_connection_notice.h"
#include "state/contests/competitions_args.h"
#include "state/craft/craft_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/orders/orders_manager.h"
#include "state/products/product_catalog_manager.h"
#include "state/quests/quests_manager.h"
#include "state/region/player_data_manager.h"
#include "state/region/region_manager.h"
#include "state/rewards/rewards_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "windows/flying/flying_resources.h"
#include "windows/framework/dialogs/lost_connection_window.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"

namespace {

// Gives the wait the form of a Task<>, which the waiting window's callback in HoldTheScreen
// returns.
Task<> UntilTrue(std::function<bool()> condition) {
    co_await Until(std::move(condition));
}

} // namespace

void RegionSceneBootstrap::OnSceneLoaded(RegionArgs args) {
    InitContext(std::move(args.Container));
    Run().Detach();
}

void RegionSceneBootstrap::InitContext(std::shared_ptr<SceneObjectDIContainer> container) {
    // Enter comes first: it sets _container, which the lines below use, and makes the context they
    // fill.
    DI::Context& context = Enter(std::move(container));
    context.Register(_regionPresenter);
    context.Register(_orderPresenter);
    context.Register(_buildPoints);
    context.Register(_dirtyPoints);
    // Not built with the scene like its neighbours; the container makes it here.
    context.Register(_container->Instantiate<PlayerAreaBounds>());
    context.Register(_cameraMover);
    context.Register(_cameraMover->Camera());
    context.Register(_previewGenerator);
    context.Register(_territories);
    context.Register(_workers);
    context.Register(_markers);
    context.Register(_boids);
    // Comes after all the registrations, so that the scene's parts can be given one another.
    _container->Inject(Node());
}

Task<> RegionSceneBootstrap::Run() {
    Service<GameAnalytics>()->Send(WorldStart());
    // From the start, since a link that blinks while the town is first read loses the news of what it read already.
    WatchLink();
    const auto self = Ref<RegionSceneBootstrap>(this);
    // InitPresenters uses the chunks, the items and the player's buildings that UpdateServerData
    // has read, so the read stands first.
    co_await _windows->GetOrSpawn<PostersWindow>()->HideAfter(
        {[self] { return self->UpdateServerData(); }, [self] { return self->InitPresenters(); }});
    StopIfLeft();
    // With the lost-connection window open the start is not reported as finished, though the HUD
    // still opens.
    if (!_windows->Contains<LostConnectionWindow>()) Service<GameAnalytics>()->Send(WorldFinish());
    _windows->Spawn<HudWindow>();
    TrySpawnCompetitionsAvalableWindow();
}

// The result is dropped, as the callers want only what the managers now hold. An error from the
// work passes through, and either that or a cancelled token skips the caller's remaining steps.
template <class T>
Task<> RegionSceneBootstrap::Step(Task<T> work) {
    co_await work;
    StopIfLeft();
}

// A start makes twelve reads, one after another. A read after a new link makes eleven: it leaves
// out the product catalog and the other catalogs, and adds the rewards.
Task<> RegionSceneBootstrap::UpdateServerData(bool again) {
    const auto region = Service<RegionManager>();
    co_await Step(again ? region->Refresh() : region->Update());
    co_await Step(Service<PocketManager>()->Update());
    if (!again) co_await Step(Service<ProductCatalogManager>()->Update());
    co_await Step(Service<MarketManager>()->Update());
    co_await Step(Service<WarehouseManager>()->Update());
    if (!again) co_await Step(Service<Catalogs>()->UpdateAll(true));
    co_await Step(Service<PlayerDataManager>()->Update());
    co_await Step(Service<ContestRoomManager>()->Update());
    co_await Step(Service<OrdersManager>()->Update());
    co_await Step(Service<OffersManager>()->Update());
    co_await Step(Service<QuestsManager>()->Update());
    co_await Step(Service<CraftManager>()->UpdateRestore());
    // The lobby reads them at a start; here they come by push, as a contest's prize does.
    if (again) co_await Step(Service<RewardsManager>()->Update());
}

Task<> RegionSceneBootstrap::InitPresenters() {
    constexpr int kSettleMs = 500;
    // The fog gets the presenter's signal before the presenter starts, so that it can hear of
    // build points spawned by the Init on the next line.
    _fog->Init(_regionPresenter->PlayerBuildPointSpawned());
    _regionPresenter->Init();
    _buildPoints->Init(_cameraMover->Camera());
    _forest->Init(Service<RegionManager>()->Chunks(), _regionPresenter->Forest());
    _dirtyPoints->Init();
    _painter->Init();
    _orderPresenter->Init();
    _workers->Refresh();
    // Needs the region presenter started, since GetPlayerPosition asks it where the townhall
    // stands.
    _cameraMover->GoTo(GetPlayerPosition(), false);
    _flyingCurrencyResources->Init(Service<LoginManager>()->Wallet());
    _flyingWarehouseResources->Init(Service<WarehouseManager>()->Items());

    co_await Delay(kSettleMs, Token());
    // A reward can take the player straight to the contest scene through OnRewarded, so its
    // observer starts last, 500 ms after the presenters.
    _rewardsObserver->Init(engine::Weakly(this, &RegionSceneBootstrap::OnRewarded));
}

Vec3 RegionSceneBootstrap::GetPlayerPosition() const {
    const int playerId = Service<LoginManager>()->Login().Current().UserId;
    const auto townhall = Service<RegionManager>()->Buildings().Find([playerId](const Building& building) {
        // The owner is checked as well as the scheme, so that another player's townhall is not
        // taken for this one.
        return building.ownerId == playerId && building.schemeId == Schemes::kTownhall;
    });
    return townhall ? _regionPresenter->GetBuildingLocation(townhall->Current().buildingId).Position : Vec3();
}

void RegionSceneBootstrap::TrySpawnCompetitionsAvalableWindow() {
    const auto contest = Service<ContestRoomManager>();
    // Nothing is offered while no contest is active, or when the player already has a room in one.
    if (!contest->CurrentSchedule().Current().isActive || contest->CurrentRoom().Current().Exists()) return;
    if (CompetitionsAvalableWindow::CanShow()) _windows->Spawn<CompetitionsAvalableWindow>();
}

void RegionSceneBootstrap::OnRewarded(const RewardsManager::Reward& reward, const ContestRoomManager::Room& room,
                                      const std::vector<ContestRoomManager::Member>& members) {
    // Leave below cancels this token, so a second reward, or one that arrives after the scene was
    // left, does not start another load.
    if (Token().IsCancelled()) return;
    Leave();
    SceneLoader::LoadSceneAsync(CompetitionsArgs{_container, reward, room, members}).Detach();
}

void RegionSceneBootstrap::WatchLink() {
    // The sign-in again that follows a connection starts when the link says so, before this hears it.
    Service<IConnection>()->Connected().Add(this, &RegionSceneBootstrap::OnLinked);
    // Kept in a member so that the subscription lasts as long as the handler.
    _tokenSubscription = Service<LoginManager>()->Token().Subscribe(this, &RegionSceneBootstrap::OnTokenChanged);
}

void RegionSceneBootstrap::OnLinked() {
    if (Token().IsCancelled()) return;
    // A session that ran out while the link was down is not signed in again on the new one, so the town could never
    // read again what it shows.
    if (!Service<LoginManager>()->Token().Current().IsValid()) {
        Service<ILostConnectionNotice>()->Show("The session ended while the link was down");
        return;
    }
    // A state other than None means an earlier HoldTheScreen is still waiting. If the link drops
    // and returns during a read, the state goes from Reading back to SigningIn and that same loop
    // waits on, so no second one is started.
    const bool held = _relink != Relink::None;
    _relink = Relink::SigningIn;
    if (!held) HoldTheScreen().Detach();
}

void RegionSceneBootstrap::OnTokenChanged(const ExpiringToken& token) {
    // Token changes that do not follow a new link start no read, nor does another change while a
    // read is under way.
    if (_relink != Relink::SigningIn || Token().IsCancelled()) return;
    // A sign-in that failed has "Connection lost" on its way.
    if (!token.IsValid()) {
        // None also ends the wait in HoldTheScreen, so its window does not stay over the notice.
        _relink = Relink::None;
        return;
    }
    _relink = Relink::Reading;
    ReadAgain().Detach();
}

Task<> RegionSceneBootstrap::ReadAgain() {
    // Numbers this read. If read 1 is still running when a new link starts read 2, _reads is 2;
    // read 1 then ends, finds 1 is not 2 and leaves the screen held for read 2.
    const int read = ++_reads;
    const auto self = Ref<RegionSceneBootstrap>(this);
    try {
        co_await UpdateServerData(/*again=*/true);
    } catch (const OperationCanceled&) {
        // After the scene is left nothing needs releasing here, since HoldTheScreen watches the
        // token itself.
        co_return;
    } catch (...) {
        // A town that could not be read again must not take taps on what it shows; Restart reads it from the start.
        Console::Unhandled(std::current_exception());
        // _relink stays at Reading, so the screen remains held behind the notice.
        if (self && !Token().IsCancelled()) Service<ILostConnectionNotice>()->Show("The town could not be read again");
        co_return;
    }
    // A link that came back again meanwhile has its own sign-in and read to wait for.
    if (self && _relink == Relink::Reading && read == _reads) _relink = Relink::None;
}

Task<> RegionSceneBootstrap::HoldTheScreen() {
    const auto self = Ref<RegionSceneBootstrap>(this);
    // The handler may be destroyed during a wait, so self is tested before it is used. Leaving the
    // scene ends the hold as well as a finished read.
    const auto read = [self] { return !self || self->Token().IsCancelled() || self->_relink == Relink::None; };
    while (!read()) {
        // An action's own overlay may hold the screen already, and close before the read is done.
        if (_windows->Contains<WaitingWindow>()) {
            // Looks again on the next frame, and puts up its own window once the other has closed
            // if the read is still going.
            co_await NextFrame();
            continue;
        }
        co_await _windows->Spawn<WaitingWindow>()->Init([read] { return UntilTrue(read); });
    }
}

// The contest scene is not asked for here; OnRewarded loads it directly. Refuse throws, so an
// unsupported scene changes nothing.
void RegionSceneBootstrap::Load(SceneType scene) {
    switch (scene) {
        case SceneType::Emberfold: return LoadEmberfold();
        case SceneType::Login: return LogOut().Detach();
        case SceneType::Init: return Restart();
        default: Refuse(scene);
    }
}

void RegionSceneBootstrap::LoadEmberfold() {
    // Leaving first stops Run and the hold on the screen, so neither opens a window over the next
    // scene. The region manager can still be asked for the region's id below, as Leave does not
    // touch the container.
    Leave();
    Emberfold::UI::Window::Spawn<Emberfold::UI::Windows::SplashScreenWindow>();
    SceneLoader::LoadSceneAsync(EmberfoldArgs{_container, Service<RegionManager>()->Info().Current().regionId})
        .Detach();
}
