/*
 * Turns the store's JSON asset into ready objects. The row structs mirror the file's fields;
 * MakeUnit turns a row into something for sale and MakeResult into a prize, and both choose the
 * class by which optional fields are filled. Load runs them over the lists, and purchases take the
 * prize form, so RewardsOf hands out the same kind of results as the shuffle.
 */
#include "minigame/model/store/store_catalog.h"

#include "engine/core/assets.h"

namespace Emberfold {
namespace {

/// An amount of a currency, an hourglass of a level or, with neither, a dragon's egg.
struct Row {
    std::string name;
    Sprite sprite;
    int price = 0;
    std::optional<CurrencyType> currency;
    int amount = 0;
    std::optional<int> timeskipLevel;
    JSON_FIELDS(Row, name, sprite, price, currency, amount, timeskipLevel)
};

struct PurchaseRow {
    std::string name;
    IAPID id{};
    std::vector<Row> rewards;
    JSON_FIELDS(PurchaseRow, name, id, rewards)
};

struct StoreFile {
    std::vector<StoreCatalog::Chest> chests;
    std::vector<Row> scales, timeskips, shuffle;
    Row freeTimeskip;
    std::vector<PurchaseRow> purchases;
    JSON_FIELDS(StoreFile, chests, scales, timeskips, shuffle, freeTimeskip, purchases)
};

StoreUnitPtr MakeUnit(const Row& row) {
    // The generic lambda keeps the concrete type of the unit, so the shared object is a whole
    // CurrencyStoreUnit or TimeskipStoreUnit rather than a sliced base.
    const auto label = [&](auto unit) {
        unit._name = row.name;
        unit._sprite = row.sprite;
        unit._price = row.price;
        return std::make_shared<decltype(unit)>(std::move(unit));
    };
    if (row.currency) {
        CurrencyStoreUnit unit;
        unit._currencyType = *row.currency;
        unit._count = row.amount;
        return label(unit);
    }
    TimeskipStoreUnit unit;
    // A row with neither field is an hourglass here, of the default level 1, and not a dragon's
    // egg as in MakeResult.
    unit._level = row.timeskipLevel.value_or(unit._level);
    return label(unit);
}

ShuffleResultPtr MakeResult(const Row& row) {
    const auto picture = [&](auto result) {
        result._sprite = row.sprite;
        return std::make_shared<decltype(result)>(std::move(result));
    };
    if (row.currency) {
        CurrencyShuffleResult result;
        result._currencyType = *row.currency;
        result._amount = row.amount;
        // An amount of 4 sends 4 icons and 250 sends 10, while the balance still gets all 250.
        result._gfxAmount = std::min(row.amount, 10);
        result._particleEffect =
            *row.currency == CurrencyType::Crystals ? ParticleEffectType::CrystalTap : ParticleEffectType::ScalesTap;
        return picture(result);
    }
    if (!row.timeskipLevel) return picture(DragonShuffleResult());
    TimeskipShuffleResult result;
    result._level = *row.timeskipLevel;
    return picture(result);
}

template <class Made>
std::vector<Made> MakeAll(const std::vector<Row>& rows, Made (*make)(const Row&)) {
    std::vector<Made> all;
    std::ranges::transform(rows, std::back_inserter(all), make);
    return all;
}

} // namespace

StoreCatalog StoreCatalog::Load() {
    const auto file = engine::Assets::Load<StoreFile>("emberfold/store.json");
    // The empty braces stand for the base class; the rest must follow the order in which the
    // header declares the members. PurchaseUnits starts empty and is filled below.
    StoreCatalog catalog{{},
                         file.chests,
                         MakeAll(file.scales, MakeUnit),
                         MakeAll(file.timeskips, MakeUnit),
                         MakeUnit(file.freeTimeskip),
                         MakeAll(file.shuffle, MakeResult)};
    for (const auto& row : file.purchases) {
        catalog.PurchaseUnits.push_back({row.name, row.id, MakeAll(row.rewards, MakeResult)});
    }
    return catalog;
}

const std::vector<ShuffleResultPtr>& StoreCatalog::RewardsOf(IAPID id) const {
    // Static, because the caller gets a reference that has to outlive the call.
    static const std::vector<ShuffleResultPtr> kNone;
    const auto* unit = PurchaseApplyer::FindUnit(PurchaseUnits, id);
    return unit ? unit->_rewards : kNone;
}

} // namespace Emberfold
