/*
 * Walks through the loaded content and throws FileError at the first entry that breaks a rule.
 * Check runs one function for each group of content, and these build an Entry that carries the
 * file and the entry's name for the message. Nothing is changed or collected, so a second mistake
 * shows up only after the first is mended.
 */
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/lookup.h"
#include "standins/server/world.h"
#include "state/quests/model/requirements.h"

namespace standins {
namespace {

using engine::FindBy;

// What the client can show.
constexpr int kMostEnergy = 10'000;
constexpr int kMostPenaltySeconds = 30 * 60;
constexpr int kParkingSlots = 3;

/// Checks one entry of one file, and names both when it fails.
struct Entry {
    // Code after a call may rely on the condition, since a failure throws. The complaint is built
    // even when the condition holds, so it must not read what the condition was meant to guard.
    void Expect(bool condition, std::string_view complaint) const {
        if (!condition) throw engine::FileError(engine::Format("{0}: {1}: {2}", file, name, complaint));
    }

    // An empty list passes, so a caller that needs at least one amount has to test for that
    // itself.
    void Amounts(const ResourceAmounts& amounts) const {
        for (const auto& [resource, count] : amounts) {
            Expect(FindBy(world.resources, &Resource::tId, resource), "there is no resource " + resource);
            Expect(count > 0, "the amount of " + resource + " is not positive");
        }
    }

    const Resource& ResourceId(int id) const {
        const Resource* resource = FindBy(world.resources, &Resource::id, id);
        // This throws on null, which makes the dereference below valid.
        Expect(resource, engine::Format("there is no resource {0}", id));
        return *resource;
    }

    void SchemeId(int id) const {
        Expect(FindBy(world.schemes, &CatalogBuilding::id, id), engine::Format("there is no scheme {0}", id));
    }

    template <class List, class Member>
    void Ascending(const List& steps, Member step) const {
        // Looks for a neighbouring pair in which the first step is not less than the second. Steps
        // 1, 3, 5 pass and 1, 3, 3 fail at the second pair; an empty list or a single step passes.
        Expect(std::ranges::adjacent_find(steps, std::greater_equal(), step) == steps.end(), "the steps do not ascend");
    }

    template <class List, class Member, class Id>
    void Unique(const List& list, Member member, const Id& id) const {
        // The entry under test is in the list too, so a count of 1 means that no other shares its
        // id. Id() is 0 for a number and the empty string for text, and neither may serve as an
        // id.
        Expect(id != Id() && std::ranges::count(list, id, member) == 1, "the id is empty or repeated");
    }

    // An Entry lives within one check, so it can refer to the world and the file's name without
    // owning them.
    const World& world;
    std::string_view file;
    std::string name;
};

void CheckResources(const World& world) {
    for (const Resource& resource : world.resources) {
        const Entry entry{world, "world/resources.json", resource.tId};
        entry.Unique(world.resources, &Resource::id, resource.id);
        entry.Unique(world.resources, &Resource::tId, resource.tId);
        entry.Amounts(resource.price);
        entry.Amounts(resource.orderReward);
        // What follows concerns crafted goods; a raw resource may go without an order reward.
        if (!resource.craft) continue;
        entry.Amounts(resource.craft->reqs);
        entry.Expect(resource.craft->time > 0 && resource.craft->resultCount > 0, "the craft takes or yields nothing");
        entry.Expect(!resource.orderReward.empty(), "a good needs an order reward");
    }
}

void CheckSchemes(const World& world) {
    for (const CatalogBuilding& scheme : world.schemes) {
        const Entry entry{world, "world/buildings.json", scheme.tId};
        entry.Unique(world.schemes, &CatalogBuilding::id, scheme.id);
        entry.Amounts(scheme.buildPrice);
        entry.Amounts(scheme.placePrice);
        for (const auto& step : scheme.baseUpgPrice) entry.Amounts(step.resources);
        entry.Ascending(scheme.baseUpgPrice, &Core::Network::Data::BaseUpgadePrice::levelFrom);
        entry.Ascending(scheme.limit, &Core::Network::Data::Limit::levelTownhall);
        entry.Expect(scheme.energyMax <= kMostEnergy, "it holds too much energy");
        if (scheme.craft) {
            const auto& recipes = scheme.craft->recipes;
            entry.Expect(!recipes.empty() && recipes.size() <= BuildingUpgrade::kMaxRecipes, "it needs 1 to 6 recipes");
            for (const Craft::Recipe& recipe : recipes) {
                const Resource& made = entry.ResourceId(recipe.resourceId);
                // A recipe names its product twice, by id and by text id. Both must mean the same
                // resource, and that resource must have a craft of its own.
                entry.Expect(made.craft && made.tId == recipe.recipe && recipe.speed > 0,
                             "bad recipe " + recipe.recipe);
            }
        }
        if (scheme.orders) {
            // Testing the longer of the two covers both: 1800 seconds pass and 1801 fail.
            const int penalty = std::max(scheme.orders->completeTimePenalty, scheme.orders->refusalTimePenalty);
            entry.Expect(penalty <= kMostPenaltySeconds, "the penalty is too long");
            entry.Expect(scheme.orders->maxOrdersNumber <= kParkingSlots, "it has more queues than slots");
        }
    }
}

void CheckTables(const World& world) {
    const Entry constants{world, "world/constants.json", "prices"};
    constants.Expect(world.constants.secsPerOneEnergy > 0, "energy needs a pace");
    constants.Ascending(world.constants.skipCraftTimers, &ServerConstants::SkipCraftTimer::time);
    for (const auto& step : world.constants.skipCraftTimers) constants.Amounts(step.price);
    for (const auto& price : world.constants.contestTicketPrices) constants.Amounts(price);

    for (const MultiPrice& price : world.multiPrices) {
        // The count of 1 is there just to satisfy the test for a positive amount; what matters is
        // that the resource exists.
        Entry{world, "world/multi_prices.json", price.resource}.Amounts({{price.resource, 1}});
    }

    const Entry workers{world, "world/workers.json", "steps"};
    workers.Ascending(world.workers.workers, &WorkersData::WorkersAmount::townhallLevel);
    workers.Ascending(world.workers.townhallDistance, &WorkersData::CleanupAmount::distance);

    const Rules& rules = world.rules;
    const Entry entry{world, "world/rules.json", "rules"};
    for (const auto& amounts : {rules.startingStock, rules.returnGift, rules.wipeCompensation, rules.dragonsPrize}) {
        entry.Amounts(amounts);
    }
    entry.SchemeId(rules.nft.schemeId);
    entry.Expect(rules.nft.recipes > 0 && rules.nft.recipes <= BuildingUpgrade::kMaxRecipes, "bad number of recipes");
    entry.Expect(rules.avatars > 0 && rules.avatars < 32, "there must be 1 to 31 avatars");
    entry.Expect(rules.energyRestoreSeconds > 0, "restores need a pace");
}

void CheckTown(const World& world, const std::string& name, const std::vector<Plot>& town) {
    const Entry entry{world, "world/settlement.json", name};
    // The test for an empty town comes first, so that town[0] is not read when there is none.
    entry.Expect(!town.empty() && town[0].schemeId == kTownhallScheme, "a town begins with its townhall");
    std::set<std::pair<int, int>> taken;
    for (const Plot& plot : town) {
        // Scheme 0 is a cleared cell with nothing on it, so there is nothing to look up, but the
        // plot still has to pass the two tests below.
        if (plot.schemeId != 0) entry.SchemeId(plot.schemeId);
        // emplace reports false when the pair is already in the set, so a second plot at (2, 1)
        // fails here.
        entry.Expect(taken.emplace(plot.x, plot.y).second, "two plots share a cell");
        // The larger of the two distances counts, which makes the zone a square: with a
        // privateZone of 3, (3, -3) is inside and (4, 0) is outside.
        entry.Expect(std::max(std::abs(plot.x), std::abs(plot.y)) <= world.settlement.region.privateZone,
                     "a plot lies outside the private zone");
    }
}

void CheckMarket(const World& world) {
    const Market& market = world.market;
    for (const Market::Good& good : market.goods) {
        const Entry entry{world, "world/market.json", good.name};
        entry.Unique(market.goods, &Market::Good::name, good.name);
        entry.Expect(FindBy(market.stores, &Market::Store::name, good.store), "there is no store " + good.store);
        entry.Amounts(good.price);
        // The size is tested before the first element is read. Gold alone or gems alone count as
        // money; the two together fail below, while an empty list stands for a building.
        const bool money =
            good.gives.size() == 1 && (good.gives[0].resource == "gold" || good.gives[0].resource == "diamond");
        entry.Expect(money || good.gives.empty(), "a good gives gold, gems or a building");
    }
    for (const Market::Offer& offer : market.offers) {
        const Entry entry{world, "world/market.json", offer.name};
        entry.Unique(market.offers, &Market::Offer::offerTypeId, offer.offerTypeId);
        entry.Amounts(offer.gives);
    }
}

void CheckContest(const World& world) {
    const Contest& contest = world.contest;
    const Entry entry{world, "world/contest.json", "contest"};
    entry.Expect(contest.openSeconds > 0 && contest.openSeconds <= contest.cycleSeconds, "the schedule is wrong");
    // The one added is the seat of a real player: a room of 10 needs at least 9 rivals.
    entry.Expect(std::ssize(contest.rivals) + 1 >= contest.data.playersInRoom, "too few rivals to fill a room");
    for (const auto& rival : contest.rivals) entry.Expect(rival.secondsPerOrder > 0, rival.nickname + " has no pace");
    int nextPlace = 1;
    for (const auto& range : contest.data.positions) {
        // The ranges must be listed in order and join up from place 1. With 1 to 1, 2 to 3 and 4
        // to 10, nextPlace goes from 1 to 2, 4 and 11; starting the last range at 5 would fail, as
        // 4 was due.
        entry.Expect(range.positionFrom == nextPlace && range.positionTo >= nextPlace, "the places have a gap");
        entry.Amounts(range.reward);
        nextPlace = range.positionTo + 1;
    }
    // nextPlace is one past the last place with a prize, so a room of 10 needs it to be 11 or
    // more. Ranges may reach beyond the room.
    entry.Expect(nextPlace > contest.data.playersInRoom, "the last places have no prize");
}

void CheckQuests(const World& world) {
    const auto& templates = world.quests.templates;
    for (const QuestTemplate& quest : templates) {
        const Entry entry{world, Core::Quests::Quests::kAsset, quest.Name()};
        entry.Unique(templates, &QuestTemplate::id, quest.id);
        entry.Expect(quest.reqs.size() == 1, "a quest has exactly one requirement");
        const auto need = engine::FromJson<Core::Quests::Tools::UniversalRequirement>(quest.Req());
        if (need.resourceId) entry.ResourceId(*need.resourceId);
        // A need marked as any is not tied to one scheme, so its schemeId is not looked up. A
        // missing mark counts as false.
        if (need.schemeId && !need.any.value_or(false)) entry.SchemeId(*need.schemeId);
        for (const auto& money : quest.reward.money) entry.Amounts({money.AsResourceAmount()});
        for (const auto& goods : quest.reward.resources) entry.ResourceId(goods.id);
        for (const std::optional<int>& previous : quest.startConditions.previousQuestsIds) {
            // An empty entry names no earlier quest and passes; a filled one must match the id of
            // a template in this same list.
            entry.Expect(!previous || FindBy(templates, &QuestTemplate::id, previous), "an earlier quest is missing");
        }
    }
}

} // namespace

void World::Check() const {
    CheckResources(*this);
    CheckSchemes(*this);
    CheckTables(*this);
    CheckTown(*this, "newTown", settlement.newTown);
    // Neighbours' towns obey the same rules as a new player's, with the nickname naming the town
    // in the message.
    for (const Neighbour& neighbour : settlement.neighbours) CheckTown(*this, neighbour.nickname, neighbour.town);
    CheckMarket(*this);
    CheckContest(*this);
    CheckQuests(*this);
}

} // namespace standins
