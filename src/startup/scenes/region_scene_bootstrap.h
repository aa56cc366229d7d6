#pragma once

#include "startup/scenes/scene_bootstrap.h"
#include "state/account/expiring_token.h"
#include "state/contests/contest_room_manager.h"
#include "state/rewards/rewards_manager.h"

class BoidMarkers;
class BuildPoints;
class DirtyPointsPresenter;
class FlyingCurrencyResources;
class FlyingWarehouseResources;
class FogOfWar;
class MarkersManager;
class OrdersPresenter;
class OuntlinePainterList;
class PreviewGenerator;
class RegionPresenter;
class RewardsObserver;
class TerrainSpawner;
class Territories;
class WorkersPointer;
namespace Core::CameraMovement {
class CameraMover;
}

/// Where the main game is played. It reads the state from the server behind a poster, starts the presenters, puts
/// the camera on the player's townhall and opens the HUD.
class RegionSceneBootstrap final : public SceneBootstrap, public ISceneLoadedHandler<RegionArgs> {
public:
    Ref<RegionPresenter> _regionPresenter;
    Ref<DirtyPointsPresenter> _dirtyPoints;
    Ref<BuildPoints> _buildPoints;
    Ref<OuntlinePainterList> _painter;
    Ref<Territories> _territories;
    Ref<TerrainSpawner> _forest;
    Ref<FogOfWar> _fog;
    Ref<OrdersPresenter> _orderPresenter;
    Ref<Core::CameraMovement::CameraMover> _cameraMover;
    Ref<WorkersPointer> _workers;
    Ref<PreviewGenerator> _previewGenerator;
    Ref<RewardsObserver> _rewardsObserver;
    Ref<MarkersManager> _markers;
    Ref<BoidMarkers> _boids;
    Ref<FlyingCurrencyResources> _flyingCurrencyResources;
    Ref<FlyingWarehouseResources> _flyingWarehouseResources;

    /// Shows the player's own region, whichever the record names.
    void OnSceneLoaded(RegionArgs args) override;
    void Load(SceneType scene) override;

private:
    /// The scene needs some twenty of the root's services, each about once.
    template <class T>
    std::shared_ptr<T> Service() const {
        return _container->CursedGet<T>();
    }

    void InitContext(std::shared_ptr<SceneObjectDIContainer> container);
    Task<> Run();
    /// Waits for the work, and ends the sequence if the scene was left meanwhile.
    template <class T>
    Task<> Step(Task<T> work);
    /// What a start reads; read again, the region is updated in place, and what changes by no push is left out.
    Task<> UpdateServerData(bool again = false);
    Task<> InitPresenters();
    /// The origin, for a player without a townhall.
    Vec3 GetPlayerPosition() const;
    void TrySpawnCompetitionsAvalableWindow();
    void OnRewarded(const RewardsManager::Reward& reward, const ContestRoomManager::Room& room,
                    const std::vector<ContestRoomManager::Member>& members);
    void LoadEmberfold();

    // While the link was down the town heard none of the server's news. Once it is back and the player is signed in
    // again, the town reads again what the pushes keep current, and the screen takes no taps until it has.
    void WatchLink();
    void OnLinked();
    void OnTokenChanged(const ExpiringToken& token);
    Task<> ReadAgain();
    Task<> HoldTheScreen();

    enum class Relink { None, SigningIn, Reading };
    Relink _relink = Relink::None;
    /// Reads begun, so that only the last one releases the screen.
    int _reads = 0;
    Subscription _tokenSubscription;
};

/// Creates the scene's objects, all below its handler.
void BuildRegionScene();
