/*
 * Searches the region after a login with a new user id and after each region update. It then
 * subscribes to the unit found, so later changes to that building reach _townhall without another
 * search.
 */
#include "state/building/townhall_pointer.h"

#include "state/account/login_manager.h"
#include "state/region/region_manager.h"

TownhallPointer::TownhallPointer(std::shared_ptr<LoginManager> login, std::shared_ptr<RegionManager> region)
    : _region(std::move(region)) {
    _subscriptions.push_back(login->Login().Subscribe(this, &TownhallPointer::OnLogin));
    _subscriptions.push_back(_region->Updated().Subscribe(this, &TownhallPointer::Search));
}

void TownhallPointer::Dispose() {
    _townhallSubscription.Dispose();
    _subscriptions.TryDispose();
}

void TownhallPointer::OnLogin(const LoginData& login) {
    // Before the first login the stored id is empty and reads as 0, so a login with user id 0 is
    // ignored too.
    if (login.UserId == _playerId.value_or(0)) return;
    _playerId = login.UserId;
    Search();
}

void TownhallPointer::Search() {
    const auto unit = _region->Buildings().Find([this](const Building& building) {
        return building.schemeId == kTownhallSchemeId && building.ownerId == _playerId;
    });
    if (!unit) return;
    // Dropping the old subscription first keeps a single unit feeding _townhall.
    _townhallSubscription.Dispose();
    _townhallSubscription = unit->Subscribe(this, [this](const Building& townhall) { _townhall.Update(townhall); });
    _townhall.Update(unit->Current());
}
