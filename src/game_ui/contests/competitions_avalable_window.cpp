/*
 * Announces a contest and sends the player to the contest depot. CanShow compares the stored time
 * of the last opening with the clock, and OnCreate renews that time. Construct takes the
 * dependencies, then lets Explain change the text and button label for a player without a depot.
 * GoToOrders searches for the depot again when tapped, moves the camera there if it finds one, and
 * closes the window.
 */
#include "game_ui/contests/competitions_avalable_window.h"

#include "foundation/storage/cashed_prefs.h"
#include "foundation/timing/time_utils.h"
#include "region_view/buildings/region_presenter.h"
#include "region_view/camera/camera_mover.h"
#include "state/account/login_manager.h"
#include "state/building/townhall_pointer.h"
#include "state/catalogs/buildings.h"
#include "state/region/region_manager.h"

namespace {

constexpr int _contestParkingScheme = 701;
// Milliseconds: 48 hours of 3'600'000 each.
constexpr int64_t _showMinDelay = 172'800'000;

struct LastShowTime : CashedPrefs<int64_t> {
    LastShowTime() : CashedPrefs("CompetitionsAvalableWindow_lastShowTime") {}
};

/// The lowest townhall level that allows a depot; none when the scheme allows none.
std::optional<int> DepotTownhallLevel(const CatalogBuilding& depot) {
    // Rows with a limit of 0 do not count, and their order does not matter: levels 7, 3 and 5 with
    // limits 2, 0 and 1 give 5.
    std::optional<int> lowest;
    for (const auto& limit : depot.limit) {
        if (limit.buildingsLimit > 0 && (!lowest || limit.levelTownhall < *lowest)) lowest = limit.levelTownhall;
    }
    return lowest;
}

} // namespace

bool CompetitionsAvalableWindow::CanShow() {
    // The comparison is strict, so exactly 48 hours after the last opening it still returns false.
    return Global<LastShowTime>().Value() + _showMinDelay < TimeUtils::UnixNowMs();
}

void CompetitionsAvalableWindow::OnCreate() {
    Global<LastShowTime>().SetValue(TimeUtils::UnixNowMs());
}

void CompetitionsAvalableWindow::Construct(Ref<Core::CameraMovement::CameraMover> camera,
                                           Ref<RegionPresenter> regionPresenter, std::shared_ptr<RegionManager> region,
                                           std::shared_ptr<LoginManager> login,
                                           std::shared_ptr<Core::Managers::Buildings> schemes,
                                           std::shared_ptr<TownhallPointer> townhall) {
    _camera = std::move(camera);
    _presenter = std::move(regionPresenter);
    _region = std::move(region);
    // FindParking compares owners with this id, so it must be set before Explain runs.
    _playerId = login->Login().Current().UserId;
    CloseOn(_exit);
    _goToOrders->SetListener(this, &CompetitionsAvalableWindow::GoToOrders);
    Explain(*schemes, *townhall);
}

UnitPtr<Building> CompetitionsAvalableWindow::FindParking() const {
    return _region->Buildings().Find([this](const Building& building) {
        return building.ownerId == _playerId && building.schemeId == _contestParkingScheme;
    });
}

void CompetitionsAvalableWindow::Explain(const Core::Managers::Buildings& schemes, const TownhallPointer& townhall) {
    // The region opens this window for every player while a contest runs, also for one who has no depot yet.
    if (FindParking()) return;
    _goToOrdersLabel->SetKey("ui_contest_got_it");
    const auto needed = DepotTownhallLevel(schemes.Get(_contestParkingScheme));
    // With 5 needed, a townhall at level 4 is told 5; from level 5 on, the text asks for the depot
    // itself.
    if (needed && townhall.CurrentLevel() < *needed) {
        _invitation->SetKey("ui_contest_needs_townhall").SetArgs(*needed);
    } else {
        _invitation->SetKey("ui_contest_needs_depot");
    }
}

void CompetitionsAvalableWindow::GoToOrders() {
    if (const auto parking = FindParking()) {
        _camera->GoTo(_presenter->GetBuildingLocation(parking->Current().buildingId).Position, false);
    }
    Close();
}
