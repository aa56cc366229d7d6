/*
 * Plays the quest line as a player would, turning each requirement into taps on the map and its
 * windows. Finish repeats one piece of work until the quest is ready, then claims it in the diary.
 * Work picks the action, and the helpers below it call one another: a building needs its price, a
 * price needs goods or gold, gold comes from orders, and orders need goods again. These helpers
 * start from the open map, so windows are closed between steps.
 */
#include "game_ui/quests/diary_unit.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"
#include "state/orders/orders_manager.h"
#include "state/prices/building_build_price_func.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"
#include "windows/framework/windows_manager.h"
#include "windows/orders/order_window.h"

namespace {

using Quest = QuestsManager::Quest;

constexpr int kGold = 1, kWood = 11, kWheat = 21, kFarm = 201, kParking = 601, kDepot = 701;

/// A player who does what each quest asks, by touch and without cheats, and lets the clock run when energy is short.
class JourneyQuests : public TownTest {
public:
    // Returns a copy of the quest's present state, or nothing once it is no longer active, so
    // callers ask again after each step.
    std::optional<Quest> Active(int questId) const {
        const auto quest =
            Service<QuestsManager>()->Active().Find([=](const Quest& each) { return each.questId == questId; });
        return quest ? std::optional(quest->Current()) : std::nullopt;
    }

    void Finish(int questId) {
        SCOPED_TRACE(questId);
        for (int tries = 0; !Active(questId).value().details.Req().Ready(); ++tries) {
            // Allows twelve rounds of work, so a requirement that never advances ends in an error
            // instead of an endless loop.
            if (tries == 12) throw std::runtime_error("The quest makes no progress");
            Work(Active(questId)->details.Req());
            BackToTheMap();
        }
        OpenDiary();
        // A claim may open a dialogue over the diary, so it is heard out before the quest is
        // looked up again.
        while (Active(questId)) {
            Tap("ui_quest_claim");
            HearOut();
        }
        BackToTheMap();
    }

    void OpenDiary() {
        Tap("Quest");
        HearOut();
    }

    /// Answers forks in turn with the first and the last choice.
    void HearOut() {
        while (Service<WindowsManager>()->ScreenOverlapped() && Shows("DialogWindow")) {
            Run(0.3);
            if (const auto answers = FindAll("Answer"); !answers.empty()) {
                // The counter runs on across quests: fork 0 takes the first answer, fork 1 the
                // last, fork 2 the first again.
                Tap(forks++ % 2 == 0 ? answers.front() : answers.back());
            } else if (Shows("Next")) {
                Tap("Next");
            }
        }
    }

    void BackToTheMap() {
        // The first run gives a late window time to open. Then one window is closed per turn, by
        // its backdrop if it has no Close button.
        for (Run(0.5); Service<WindowsManager>()->ScreenOverlapped(); Run(0.3))
            Tap(Shows("Close") ? "Close" : "Backdrop");
    }

    int forks = 0;

private:
    // Does one step towards the requirement and doesn't promise to meet it, since Finish checks
    // and calls again.
    void Work(const QuestsManager::Req& req) {
        using enum RequirementType;
        switch (req.type) {
            case ProduceGoods: return Make(_made++ % 2 == 0 ? kWheat : kWood, 10);
            // Asks only for what is still missing, so a repeated round doesn't start from the full
            // total.
            case ProduceSpecificGood: return Make(*req.resourceId, req.Total() - req.Progress());
            case GiveGoods: return Obtain(*req.resourceId, req.Total());
            case BuildBuilding: return Build(*req.schemeId);
            case LevelUpBuilding: return Upgrade(Own(req.schemeId.value_or(kFarm)).value());
            case RejectOrders: return OpenOrders(), Tap("ui_order_cancel");
            case ClaimFreeCrystals: return Tap("diamond"), Tap("gems_free/Buy");
            case ClearTerritory:
                TapCell(_plots.at(_cleared++));
                Tap("ui_wild_land_clear");
                return Wait(60);
            case BuyContestTickets:
                BringIntoView(Own(kDepot).value());
                Tap("region_contest_join");
                return Tap(FindAll("ui_contest_enter").back());
            // Any requirement not listed above is worked on by shipping an order.
            default: return ShipOne();
        }
    }

    // Shifts the wall clock instead of playing the time out, then runs briefly so that the game
    // notices.
    void Wait(double seconds) {
        wallClock.Shift(seconds);
        Run(1.5, 0.1);
    }

    void Obtain(int resourceId, float amount) {
        while (Stock(resourceId) < amount) Make(resourceId, amount - Stock(resourceId));
    }

    /// At least this many crafts, in fives.
    void Make(int resourceId, float crafts) {
        // Rounds up to whole batches: 12 crafts give 12 / 5 = 2.4, so 3 batches or 15 crafts.
        const int batches = CeilToInt(crafts / 5);
        // Ingredients for all batches are gathered first, through Make again if need be. This has
        // to happen before the maker's window opens, because each nested Make opens and closes
        // windows itself.
        for (const auto& [id, need] : Service<Resources>()->GetCraftReqs(resourceId, batches * 5.0f)) Obtain(id, need);
        const auto maker = Service<RegionManager>()->Buildings().Find([&](const Building& building) {
            return building.ownerId == PlayerId() && std::ranges::count(building.recipes, std::optional(resourceId));
        });
        if (!maker) throw std::runtime_error(Format("Nothing makes {0}", resourceId));

        TapBuilding(maker->Current());
        Tap("CraftBuildingShortWindow/ui_craft");
        Tap("CraftBuildingWindow/" + ResourceExtentions::GetName(Service<Resources>()->Get(resourceId)));
        for (int batch = 0; batch < batches; ++batch) {
            // The energy is read anew for each batch, and below 50 the clock moves five minutes on
            // to let it recover.
            if (maker->Current().energy < 50) Wait(300);
            const float before = Stock(resourceId);
            Tap("ui_craft_five");
            // Any rise will do, so the wait doesn't depend on how much one batch yields.
            WaitUntil("the goods arrive", [&] { return Stock(resourceId) > before; });
        }
        BackToTheMap();
    }

    void OpenOrders() {
        BringIntoView(Own(kParking).value());
        Tap("OrderProgressMarker/Bubble");
    }

    // Bays without an order have no Info and are passed over. Nothing is returned when that holds
    // for all of them.
    std::optional<Order> WaitingOrder() const {
        for (const auto& [id, queue] :
             Service<OrdersManager>()->Orders()[Own(kParking)->buildingId]->Current()->Values()) {
            if (queue->Current().Info) return queue->Current().Info;
        }
        return std::nullopt;
    }

    void ShipOne() {
        while (!WaitingOrder()) Wait(60);
        const Order order = *WaitingOrder();
        // The goods are collected before the order window opens, as making them leads through
        // other windows. The window is then paged until an order can be shipped.
        Obtain(order.itemId, order.amount);
        OpenOrders();
        const auto window = Service<WindowsManager>()->Get<OrderWindow>();
        while (!window->_apply->IsActiveAndEnabled()) Tap("OrderWindow/Next");
        Tap("ui_order_ship");
        BackToTheMap();
    }

    void Afford(const ResourcePairs& price) {
        // Gold can't be crafted, so it is earned by shipping orders, while everything else is
        // made.
        for (const auto& [id, amount] : price) {
            while (id == kGold && Money(CurrencyType::gold) < amount) ShipOne();
            if (id != kGold) Obtain(id, amount);
        }
    }

    void Build(int schemeId) {
        Afford(Service<Resources>()->Format(Service<BuildingBuildPriceFunc>()->Compute(schemeId, false)));
        TapCell(_plots.at(_built++));
        Tap("BuildWindow/" + Service<Buildings>()->Get(schemeId).tId);
        Tap("ExpandedBuildWindowUnit/Build");
        Tap("AltBuildWindow/ui_build");
        Tap("ui_build_skip");
    }

    void Upgrade(const Building& building) {
        Afford(Service<BuildingUpgradePriceFunc>()->CalculateUpgradePrice(building));
        TapBuilding(building);
        Tap("CraftBuildingShortWindow/ui_upgrade_buy");
        // Not every upgrade offers a choice, so an option is tapped only when one is shown.
        if (Shows("Option")) Tap("Option");
        Tap("BuildingUpgradeWindow/ui_upgrade_buy");
        Run(1);
    }

    // Building takes plots from the front, beginning with {0, 1}. Clearing begins at index 3, {1,
    // 1}, so the two don't meet until three buildings stand. Running past the sixth plot throws.
    const std::vector<Vec2i> _plots{{0, 1}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    int _cleared = 3, _built = 0, _made = 0;
};

TEST_F(JourneyQuests, TheFirstTapOnAQuestTellsItsStoryOnce) {
    Look("hud");
    Tap("Quest");
    Look("quest-dialogue");
    Tap("Next");
    Look("quest-fork");
    Tap("I was born for this.");
    EXPECT_TRUE(Reads("So said the last one"));
    Tap("Next");
    Look("quest-diary");
    EXPECT_FALSE(Shows("ui_quest_claim"));

    // Starts the game anew, so what follows shows that the story already told is remembered beyond
    // one session.
    Launch();
    WaitForRegion();
    EXPECT_FALSE(Shows("ui_quest_new"));
    Tap("Quest");
    EXPECT_FALSE(Shows("DialogWindow"));
}

TEST_F(JourneyQuests, ANewPlayerFinishesTheLineAndSwapsAQuestForAnAd) {
    for (int questId = 1; questId <= 20; ++questId) Finish(questId);
    // At least two forks are needed for both the first and the last answer to have been tried.
    EXPECT_GT(forks, 1);
    Look("quest-town");

    OpenDiary();
    for (const auto& entry : FindAll("Expand")) {
        // Entries are opened one by one until the change button appears, and the rest are left
        // alone.
        if (!Shows("ui_quest_change")) Tap(entry);
    }
    Look("quest-swap");
    Tap("ui_quest_change");
    WatchAd();
    EXPECT_EQ(log.Count("questChanged"), 1);
}

} // namespace
