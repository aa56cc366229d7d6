/*
 * Derives prices, rates and bonuses from the server's tuning values. Breeding picks the nearest
 * table entry, while skipping a wait interpolates between two timer steps.
 */
#include "server/records/server_constants.h"

#include "engine/core/lookup.h"

namespace Core::Network::Data {

const ResourceAmounts& ServerConstants::BreedingPricesOneParent::GetPrice(int childrensCount) const {
    // On an empty list min_element returns the end, which must not be dereferenced.
    if (empty()) throw engine::InvalidOperationError("There are no breeding prices");
    const auto gap = [&](const BreedingPrice& entry) {
        // Widened to 64 bits so the subtraction cannot overflow. On a tie the earlier entry wins:
        // for 2 children, between entries for 1 and 3, the one listed first.
        return std::abs(int64_t{entry.numberChildren} - childrensCount);
    };
    return std::ranges::min_element(*this, {}, gap)->price;
}

ResourceAmount ServerConstants::SkipCraftTimer::Get(const std::string& resource) const {
    const ResourceAmount* found = engine::FindBy(price, &ResourceAmount::resource, resource);
    return found ? *found : ResourceAmount{resource, 0};
}

ResourceAmounts ServerConstants::SkipCraftTimers::GetPrice(int64_t ms) const {
    if (empty()) return {};
    const int64_t seconds = ms / 1000;
    std::optional<size_t> reached;
    for (size_t index = 0; index < size(); ++index) {
        if (at(index).time <= seconds) reached = index;
    }
    // A wait shorter than the first step costs that step's full price, and a single step gives no
    // line to follow.
    if (!reached || size() == 1) return front().price;

    // Keeps a following step available, so a wait past the last step extends the line through the
    // last two.
    const size_t start = std::min(*reached, size() - 2);
    const SkipCraftTimer& from = at(start);
    const SkipCraftTimer& to = at(start + 1);
    const auto elapsed = static_cast<float>(seconds - from.time);
    const auto span = static_cast<float>(int64_t{to.time} - from.time);
    if (span == 0) return to.price;

    ResourceAmounts price;
    for (const SkipCraftTimer* step : {&from, &to}) {
        for (const ResourceAmount& amount : step->price) {
            // Amounts compare by resource only, so a resource listed in both steps is priced once.
            // One listed in a single step counts as 0 in the other.
            if (std::ranges::count(price, amount) > 0) continue;
            const float low = from.Get(amount.resource).count;
            const float high = to.Get(amount.resource).count;
            // With 10 at 60 s and 20 at 120 s, a wait of 90 s costs 30 * 10 / 60 + 10 = 15, and
            // 150 s costs 25.
            price.push_back({amount.resource, engine::RoundHalfEven(elapsed * (high - low) / span + low)});
        }
    }
    return price;
}

int64_t ServerConstants::CellClearingSkipTimeMs() const {
    return engine::TruncateToInt<int64_t>(static_cast<double>(cellClearingSkipTime) * 1000);
}

float ServerConstants::GetEnergyIncomeSpeed() const {
    // Zero seconds per point means no income rather than a division by zero; 20 seconds give 0.05.
    return secsPerOneEnergy == 0 ? 0 : 1 / static_cast<float>(secsPerOneEnergy);
}

float ServerConstants::GetBonus(BonusType type) const {
    return type == BonusType::Speed ? lvlUpExtraCraftSpeed : lvlUpExtraCraftCount;
}

int ServerConstants::GetBonusPercent(BonusType type) const {
    return engine::RoundToInt(GetBonus(type) * 100.f);
}

} // namespace Core::Network::Data
