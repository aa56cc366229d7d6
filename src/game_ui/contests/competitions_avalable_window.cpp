#include "game_ui/contests/competitions_avalable_window.h"

#include "foundation/storage/cashed_prefs.h"
#include "foundation/timing/time_utils.h"
#include "region_view/buildings/region_presenter.h"
#include "region_view/camera/camera_mover.h"
#include "state/account/login_manager.h"
#include "state/region/region_manager.h"

namespace {

constexpr int _contestParkingScheme = 701;
constexpr int64_t _showMinDelay = 172'800'000;

struct LastShowTime : CashedPrefs<int64_t> {
    LastShowTime() : CashedPrefs("CompetitionsAvalableWindow_lastShowTime") {}
};

} // namespace

bool CompetitionsAvalableWindow::CanShow() {
    return Global<LastShowTime>().Value() + _showMinDelay < TimeUtils::UnixNowMs();
}

void CompetitionsAvalableWindow::OnCreate() {
    Global<LastShowTime>().SetValue(TimeUtils::UnixNowMs());
}

void CompetitionsAvalableWindow::Construct(Ref<Core::CameraMovement::CameraMover> camera,
                                           Ref<RegionPresenter> regionPresenter, std::shared_ptr<RegionManager> region,
                                           std::shared_ptr<LoginManager> login) {
    _camera = std::move(camera);
    _presenter = std::move(regionPresenter);
    _region = std::move(region);
    _playerId = login->Login().Current().UserId;
    CloseOn(_exit);
    _goToOrders->SetListener(this, &CompetitionsAvalableWindow::GoToOrders);
}

void CompetitionsAvalableWindow::GoToOrders() {
    const auto parking = _region->Buildings().Find([this](const Building& building) {
        return building.ownerId == _playerId && building.schemeId == _contestParkingScheme;
    });
    if (parking) _camera->GoTo(_presenter->GetBuildingLocation(parking->Current().buildingId).Position, false);
    Close();
}
