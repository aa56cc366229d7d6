/*
 * Builds the menu in layers: the pocket's real buildings, then virtual entries for what the
 * current townhall level allows beyond the buildings placed, then virtual entries for what higher
 * levels add over the level before. Nothing is cached, so each call to Compute reads the managers
 * as they stand. Both added layers go through AppendMissing, which differs only in the counts it
 * is given to compare with.
 */
#include "state/building/extended_pocket.h"

#include "state/account/login_manager.h"
#include "state/building/pocket_manager.h"
#include "state/building/townhall_pointer.h"
#include "state/catalogs/buildings.h"
#include "state/region/region_manager.h"

ExtendedPocket::ExtendedPocket(std::shared_ptr<Buildings> schemes, std::shared_ptr<LoginManager> login,
                               std::shared_ptr<RegionManager> region, std::shared_ptr<PocketManager> pocket,
                               std::shared_ptr<TownhallPointer> townhall)
    : _schemes(std::move(schemes)),
      _login(std::move(login)),
      _region(std::move(region)),
      _pocket(std::move(pocket)),
      _townhall(std::move(townhall)) {}

std::vector<Building> ExtendedPocket::Compute() const {
    return Compute(_townhall->CurrentLevel());
}

std::vector<Building> ExtendedPocket::Compute(int townhallLevel) const {
    std::vector<Building> menu = _pocket->Catalog().Values();
    AppendMissing(menu, townhallLevel, Placed());
    const int maxLevel = _schemes->Get(TownhallPointer::kTownhallSchemeId).maxLevel;
    for (int level = townhallLevel + 1; level < maxLevel; ++level) AppendMissing(menu, level, Allowed(level - 1));

    // Entries with equal keys keep the order in which they were appended, so a pocket building
    // stays ahead of a preview with the same level and NFT flag.
    std::ranges::stable_sort(menu, {},
                             [](const Building& entry) { return std::pair(entry.MinTownhallLevel(), entry.isNFT); });
    return menu;
}

ExtendedPocket::Counts ExtendedPocket::Allowed(int townhallLevel) const {
    Counts allowed;
    for (const CatalogBuilding& scheme : _schemes->Catalog().Current()) {
        // A scheme with neither craft nor orders gets no count and so no virtual entry.
        if (scheme.craft || scheme.orders) allowed[scheme.id] += scheme.GetLimit(townhallLevel);
    }
    return allowed;
}

ExtendedPocket::Counts ExtendedPocket::Placed() const {
    Counts placed;
    for (const auto& unit : _region->Buildings().Collection()) {
        // The region's collection is not limited to one owner, so the signed-in user's id decides
        // what counts.
        if (unit->Current().ownerId == _login->Login().Current().UserId) ++placed[unit->Current().schemeId];
    }
    return placed;
}

// The counts come as a copy because operator[] needs a map it can change when a scheme is absent,
// which then counts as zero. With 3 allowed and 1 present, two identical entries are added; with 1
// and 1, none.
void ExtendedPocket::AppendMissing(std::vector<Building>& menu, int townhallLevel, Counts present) const {
    for (const auto& [schemeId, allowed] : Allowed(townhallLevel)) {
        if (allowed > present[schemeId]) {
            menu.insert(menu.end(), allowed - present[schemeId], MakeVirtual(schemeId, townhallLevel));
        }
    }
}

Building ExtendedPocket::MakeVirtual(int schemeId, int townhallLevel) const {
    constexpr int kVirtualType = 228;
    constexpr int kNowhere = -1;
    // The parentheses make a vector of kMaxRecipes zeros; braces would make one element holding
    // that number.
    const std::vector<int> noBonus(BuildingUpgrade::kMaxRecipes);

    Building building{
        .buildingId = kVirtualBuildingId,
        .schemeId = schemeId,
        .level = 1,
        .type = kVirtualType,
        .bonus = {noBonus, noBonus},
        .nextUpgChoice = {1, 1},
        .details = Json::MakeObject(),
        .ownerId = _login->Login().Current().UserId,
        .cellId = kNowhere,
        .x = kNowhere,
        .y = kNowhere,
        .chunkId = kNowhere,
        .cx = kNowhere,
        .cy = kNowhere,
    };
    if (const auto& craft = _schemes->Get(schemeId).craft) {
        for (const Craft::Recipe& recipe : craft->recipes) building.recipes.emplace_back(recipe.resourceId);
    }
    // Compute sorts by this level, so it has to be set before the entry joins the menu.
    building.SetMinTownhallLevel(townhallLevel);
    return building;
}
