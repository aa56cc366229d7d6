/*
 * Leads a player without a connection back through the loading of the mini-game. An ad or a
 * purchase triggers a check, and a negative answer brings up the window, whose button loads the
 * scene again.
 */
#include "minigame/ui/settings/no_internet_window.h"

#include "minigame/model/common/network_status.h"
#include "minigame/model/game.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/services/ad.h"

namespace Emberfold {

void NoInternetWindow::OnEnable() {
    // Only the scene loader hands the new scene its arguments.
    _reload->SetListener(this, [] {
        if (!SceneLoader::Loading()) SceneLoader::LoadSceneAsync(Game::Instance()->Args()).Detach();
    });
}

void NoInternetWindowSpawner::CheckConnection() {
    // The flag goes up before the check starts and down as soon as its answer arrives, so an ad
    // and a purchase close together share one check.
    if (std::exchange(_checking, true)) return;
    _networkStatus->Check(engine::Weakly(this, [this](bool connected) {
        _checking = false;
        if (!connected) GetOrSpawnWindow<NoInternetWindow>();
    }));
}

void NoInternetWindowSpawner::OnEnable() {
    Ad::Showing().Add(this, &NoInternetWindowSpawner::CheckConnection);
    Purchaser::Purchasing().Add(this, [this](const IAPProduct&) { CheckConnection(); });
}

void NoInternetWindowSpawner::OnDisable() {
    Ad::Showing().Remove(this);
    Purchaser::Purchasing().Remove(this);
}

} // namespace Emberfold
