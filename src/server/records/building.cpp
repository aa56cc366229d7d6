/*
 * Works out what a building's record does not state outright: its absolute position, bonuses,
 * recipes, upgrade choices, energy at a given time and the numbers packed into its code. Craft
 * comes from the building's own details or else from its catalog scheme, and is then passed in to
 * make sense of the upgrade choices.
 */
#include "server/records/building.h"

#include "engine/core/lookup.h"
#include "server/records/catalog_building.h"

namespace Core::Network::Data {
namespace {

constexpr size_t kCodeDigits = 2;
constexpr size_t kInnerBuildingsStart = 3;

// An index outside the list gives 0, so a bonus list may be shorter than the recipes.
int ProtectedGet(const std::vector<int>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

// Reads up to two base-36 digits in either letter case: "1A" is 1 * 36 + 10 = 46.
int CodeNumber(std::string_view code, size_t from) {
    int number = 0;
    for (const unsigned char digit : code.substr(from, kCodeDigits)) {
        number = number * 36 + (std::isdigit(digit) ? digit - '0' : std::toupper(digit) - 'A' + 10);
    }
    return number;
}

} // namespace

engine::Vec2i Building::GetAbsolutePosition(int chunkSize) const {
    return GetChunkPosition() * chunkSize + GetRelativePosition();
}

bool Building::IsPlaced() const {
    // An unset axis counts as -1, and one such axis is enough to make the building unplaced.
    return std::ranges::all_of(std::array{x, y, cx, cy}, [](auto axis) { return axis.value_or(-1) != -1; });
}

int Building::RecipesCount() const {
    // Stops at the first empty slot, so a recipe behind a gap is not counted.
    const auto end = std::ranges::find_if(recipes, [](const auto& recipe) { return !recipe; });
    return static_cast<int>(end - recipes.begin());
}

int Building::GetSpeedBonus(int recipeIndex) const {
    return ProtectedGet(bonus.speed, recipeIndex);
}

int Building::GetAmountBonus(int recipeIndex) const {
    return ProtectedGet(bonus.amount, recipeIndex);
}

int Building::MinTownhallLevel() const {
    // Only a level that was found is kept; without one, the details are read again on the next
    // call and the answer is 0.
    if (!_minTownhallLevelCashed) {
        _minTownhallLevelCashed = engine::FromJson<std::optional<int>>(details["levelTownhall"]);
    }
    return _minTownhallLevelCashed.value_or(0);
}

std::vector<Craft::Recipe> Building::GetCraft() const {
    return engine::FromJson<Craft>(details["craft"]).recipes;
}

std::optional<Craft> Building::TryGetCraft(const std::vector<CatalogBuilding>& schemes) const {
    if (HaveCraft()) return Craft{GetCraft()};
    const CatalogBuilding* scheme = engine::FindBy(schemes, &CatalogBuilding::id, schemeId);
    return scheme ? scheme->TryGetCraft() : std::nullopt;
}

std::vector<BuildingUpgrade> Building::GetUpgrades(const Craft& craft) const {
    std::vector<BuildingUpgrade> upgrades;
    for (size_t position = 0; position < nextUpgChoice.size(); ++position) {
        const auto upgrade = TryGetUpgrade(position, craft);
        // One bad choice fails the whole list, whereas TryGetUpgrade reports it as an empty
        // result.
        if (!upgrade) throw std::out_of_range("An upgrade choice names no recipe");
        upgrades.push_back(*upgrade);
    }
    return upgrades;
}

std::optional<BuildingUpgrade> Building::TryGetUpgrade(size_t position, const Craft& craft) const {
    const int choice = nextUpgChoice.at(position);
    // Checked before the subtraction, which would overflow for the smallest int.
    if (choice < 1) return std::nullopt;
    // Choices count from 1, first through the volume upgrades and then through the speed ones. If
    // kMaxRecipes were 5, choice 7 would give (7 - 1) % 5 = 1, the second recipe, and speed
    // because 7 > 5.
    const int recipeIndex = (choice - 1) % BuildingUpgrade::kMaxRecipes;
    if (recipeIndex >= std::ssize(craft.recipes)) return std::nullopt;
    return BuildingUpgrade{choice <= BuildingUpgrade::kMaxRecipes ? BonusType::Volume : BonusType::Speed,
                           position == 0 ? BonusUpgradeIndex::First : BonusUpgradeIndex::Second, recipeIndex,
                           craft.recipes[static_cast<size_t>(recipeIndex)].resourceId};
}

int Building::GetCurrentEnergy(int64_t now, float energyPerSecond, int maxEnergy) const {
    // Only whole points count: 2.5 seconds at 0.5 a second gain 1.25, so 10 becomes 11, and
    // GetEnegryProgress gives the remaining 0.25.
    const double gained = std::floor(GetAddedEnergy(now) * energyPerSecond);
    return std::min(engine::TruncateToInt(energy + gained), maxEnergy);
}

float Building::GetAddedEnergy(int64_t now) const {
    // Subtracted as doubles and narrowed afterwards, since a float would lose the milliseconds of
    // a large time stamp.
    return static_cast<float>(static_cast<double>(now) - static_cast<double>(energyTime)) * 0.001f;
}

float Building::GetEnegryProgress(int64_t now, float energyPerSecond) const {
    const float gained = GetAddedEnergy(now) * energyPerSecond;
    return gained - std::floor(gained);
}

int Building::ComputePlatformIndex() const {
    return CodeNumber(code, 0);
}

std::vector<int> Building::ComputeInnerBuildingsIndexes() const {
    std::vector<int> indexes;
    // Skips the platform's two digits and the character after them, and ignores a lone last digit:
    // "0A-0102X" gives 1 and 2.
    for (size_t from = kInnerBuildingsStart; from + kCodeDigits <= code.size(); from += kCodeDigits) {
        indexes.push_back(CodeNumber(code, from));
    }
    return indexes;
}

engine::Json Building::ToDebugJson() const {
    return engine::ToJson(*this).Set("MinTownhallLevel", MinTownhallLevel()).Set("RecipesCount", RecipesCount());
}

} // namespace Core::Network::Data
