/*
 * Records picked results as a list of indices in the save and pays each entry off once. Keep
 * appends the result's place in the catalog, Claim removes one matching entry and pays it, and
 * ClaimLeft does so for what remains. As the entries are positions, reordering the catalog's
 * results changes what a kept pick pays.
 */
#include "minigame/ui/shuffle/shuffle_picks.h"

#include "engine/platform/screen.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/override_prefs.h"
#include "minigame/model/store/store_catalog.h"

namespace Emberfold::ShufflePicks {
namespace {

/// Places in the catalog's results, oldest pick first.
OverridePrefs<std::vector<int>> Saved() {
    return OverridePrefs<std::vector<int>>(std::string(kSaveKey));
}

/// Rewards go to the purses and the castle's board, which are put away when the game stops.
bool CanClaim() {
    const auto level = SaveLoadData::Level::Instance();
    return level && level->Inited() && Currency::Get(CurrencyType::Crystals) && Currency::Get(CurrencyType::Scales);
}

} // namespace

std::optional<int> Keep(const ShuffleResultPtr& result) {
    const auto& results = StoreCatalog::Instance().ShuffleResults;
    const auto found = std::ranges::find(results, result);
    if (found == results.end()) return std::nullopt;
    const int pick = static_cast<int>(found - results.begin());
    auto picks = Saved().Value();
    picks.push_back(pick);
    Saved().SetValue(std::move(picks));
    return pick;
}

void Claim(int pick, Vec3 point) {
    auto picks = Saved().Value();
    const auto kept = std::ranges::find(picks, pick);
    // If the rewards have nowhere to go yet, the list stays as it is and the pick can be claimed
    // later. Equal picks are separate entries: from [2, 2] one claim leaves [2].
    if (kept == picks.end() || !CanClaim()) return;
    picks.erase(kept);
    // The shorter list is stored before the index is tested, so a pick outside the catalog is
    // reported once and then forgotten.
    Saved().SetValue(std::move(picks));
    const auto& results = StoreCatalog::Instance().ShuffleResults;
    if (pick < 0 || static_cast<size_t>(pick) >= results.size())
        return Console::Error(Format("The shuffle has no result {0}", pick));
    results[static_cast<size_t>(pick)]->Claim(point);
}

void ClaimLeft() {
    for (const int pick : Saved().Value()) Claim(pick, Vec3(engine::Screen::Size() / 2.f, 0));
}

} // namespace Emberfold::ShufflePicks
