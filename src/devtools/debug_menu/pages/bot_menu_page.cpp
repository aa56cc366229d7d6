/*
 * Places buildings from the pocket on free cells beside those the player owns. Both jobs choose
 * from ShuffledPocket and hand an id to Place, which tries the neighbouring cells one by one until
 * the server accepts. While a job runs, _processing makes Draw show the busy state instead of the
 * buttons, so a second job can't be started from the page.
 */
#include "devtools/debug_menu/pages/bot_menu_page.h"

#include "foundation/utility/math_extentions.h"
#include "state/account/login_manager.h"
#include "state/building/pocket_manager.h"
#include "state/region/region_manager.h"

namespace DebugMenu {

void BotMenuPage::Draw() {
    if (_processing) return DrawBusy();
    if (Gui::Button("Place all pocket")) PlaceAllPocket().Detach();
    if (Gui::Button("Mint and place 10 buildings")) MintAndPlace(10).Detach();
    if (Gui::Button("Mint and place 100 buildings!!!")) MintAndPlace(100).Detach();
}

Task<> BotMenuPage::PlaceAllPocket() {
    _processing = true;
    // A building that is placed opens new cells to those that were refused.
    for (bool placedAny = true; std::exchange(placedAny, false);) {
        // The flag was reset on entry, so a round that places two buildings is followed by
        // another, and a round that places none is the last. The ids are a copy, as the pocket may
        // change during the awaits.
        for (const int buildingId : ShuffledPocket()) {
            if (co_await Place(buildingId)) placedAny = true;
            co_await Delay(100);
        }
    }
    _processing = false;
}

Task<> BotMenuPage::MintAndPlace(int count) {
    _processing = true;
    for (int done = 0; done < count; ++done) {
        co_await _pocket->CreateRandomBuilding();
        // Places a random building from the pocket, not necessarily the one just minted; a failed
        // placement still counts towards `count`.
        if (const auto pocket = ShuffledPocket(); !pocket.empty()) co_await Place(pocket.front());
    }
    _processing = false;
}

std::vector<int> BotMenuPage::ShuffledPocket() const {
    std::vector<int> ids;
    for (const auto& unit : _pocket->Catalog().Collection()) ids.push_back(unit->Current().buildingId);
    Random::Shared().Shuffle(ids);
    return ids;
}

Task<bool> BotMenuPage::Place(int buildingId) {
    for (const Vec2i& cell : NeighboursOfOwnBuildings()) {
        if (InPrivateZone(cell) || IsOccupied(cell)) continue;
        try {
            co_await _region->BuildFromPocket(buildingId, cell, 0);
            co_return true;
        } catch (const std::exception&) {
            // The server knows more rules than the bot; the next cell may do.
        }
    }
    co_return false;
}

std::vector<Vec2i> BotMenuPage::NeighboursOfOwnBuildings() const {
    std::vector<Vec2i> cells;
    for (const auto& unit : _region->Buildings().Collection()) {
        if (unit->Current().ownerId != _login->Login().Current().UserId) continue;
        const Vec2i cell = unit->Current().GetAbsolutePosition(_region->Info().Current().chunkSize);
        // A building at (5, 5) yields (5, 6), (6, 5), (5, 4) and (4, 5). Cells may repeat, or be
        // occupied, which Place checks.
        for (const Vec2i& step : {Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1), Vec2i(-1, 0)}) cells.push_back(cell + step);
    }
    return cells;
}

bool BotMenuPage::IsOccupied(Vec2i cell) const {
    const int chunkSize = _region->Info().Current().chunkSize;
    return _region->Buildings().Find(
               [&](const Building& building) { return building.GetAbsolutePosition(chunkSize) == cell; }) != nullptr;
}

bool BotMenuPage::InPrivateZone(Vec2i cell) const {
    const RegionInfo& info = _region->Info().Current();
    const auto inside = [&](int at) {
        // With a chunkSize of 10 and a commonZone of 2, cell 15 has the remainder 5 and is inside,
        // while 11 has 1 and is not.
        return MathExtentions::InRange(at % info.chunkSize, info.commonZone, info.chunkSize - info.commonZone);
    };
    // The size is tested first, as a remainder by zero is undefined.
    return info.chunkSize > 0 && inside(cell.x) && inside(cell.y);
}

} // namespace DebugMenu
