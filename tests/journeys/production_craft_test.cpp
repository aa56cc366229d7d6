/*
 * Follows goods through the town, from crafting and buying to the warehouse, producers, orders and
 * toasts. Most tests raise a building with the fixture's helpers, open its windows by touch and
 * wait until stock or wallet shows the expected amount. Others spawn a window or queue directly
 * and feed it chosen data, or hold back the server's replies to fix the order in which they
 * arrive. Balances are read after the setup, because the buying helper also grants diamonds.
 */
#include "engine/scene/scenes.h"
#include "foundation/di/container.h"
#include "foundation/di/game_root.h"
#include "foundation/reactive/updatable_collection.h"
#include "foundation/storage/prefs_data.h"
#include "foundation/timing/time_utils.h"
#include "game_ui/steps/step_machine.h"
#include "kit/kit.h"
#include "server/records/craft_unit.h"
#include "server/records/resource.h"
#include "server/records/wallet.h"
#include "state/building/workers_pointer.h"
#include "state/catalogs/resources.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/market/resources_market_manager.h"
#include "state/prices/building_build_price_func.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"
#include "windows/craft/craft_queue.h"
#include "windows/craft/templates.h"
#include "windows/displays/templates.h"
#include "windows/flying/flying_resources_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/orders/order_window.h"
#include "windows/producers/resource_window.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/toasts/amount_tosts.h"
#include "windows/toasts/message_tosts.h"
#include "windows/toasts/tost.h"
#include "windows/toasts/tost_spawners.h"
#include "windows/toasts/tosts_window.h"
#include "windows/warehouse/warehouse_window.h"

namespace {

using enum CurrencyType;

constexpr int kWood = 11, kChair = 12, kBakery = 203, kWheat = 21, kBread = 25, kParking = 601;

class JourneyProductionCraft : public TownTest {
public:
    // Buys everything in the building's price, then builds through the region service without the
    // build window. The plot is fixed at {0, 1}, so a test can raise one building this way.
    void Erect(int schemeId) {
        for (const auto& [id, amount] :
             Service<Resources>()->Format(Service<BuildingBuildPriceFunc>()->Compute(schemeId, false)))
            Buy(id, amount);
        Await(Service<RegionManager>()->Build(schemeId,
                                              Service<BuildingCoordinatesFunc>()->Get(Middle({0, 1})).Absolute, 0));
        Run(4, 0.1);
    }

    // Waits for the short window to go because both windows have a ui_upgrade_buy button, and a
    // tap should find the one in the craft window.
    void OpenCraft(int schemeId) {
        TapBuilding(*Own(schemeId));
        Tap("CraftBuildingShortWindow/ui_craft");
        WaitUntilGone("CraftBuildingShortWindow");
    }

    // Compares for equality, so goods that overshoot the amount end in a timeout instead of
    // passing.
    void WaitForStock(int resourceId, float amount) {
        WaitUntil("the goods arrive", [&] { return Stock(resourceId) == amount; });
    }

    // Grants 200 diamonds on each call, so a test that checks diamonds has to read its starting
    // balance afterwards.
    void Buy(int resourceId, float amount) {
        Grant(diamond, 200);
        ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(resourceId, amount)));
    }

    std::shared_ptr<WindowsManager> Windows() const { return Service<WindowsManager>(); }

    // Gives the rows in the order in which the window holds them, so callers can check sorting as
    // well as the count. The warehouse must be open.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const auto& row : Windows()->Get<WarehouseWindow>()->Node().GetAllInChildren<WarehouseWindowUnit>())
            names.push_back(row->Name());
        return names;
    }

    // Drops toasts that aren't expanded, so those still waiting or already folded away don't
    // count.
    std::vector<Ref<Tost>> ShownToasts() {
        auto toasts = Windows()->GetOrSpawn<TostsWindow>()->Node().GetAllInChildren<Tost>();
        std::erase_if(toasts, [](const auto& toast) { return !toast->Expanded(); });
        return toasts;
    }
};

TEST_F(JourneyProductionCraft, CraftUntilTheEnergyIsGoneAndRefillByAd) {
    Erect(kSawmill);
    TapBuilding(*Own(kSawmill));
    Look("craft-bubble");
    Tap("CraftBuildingShortWindow/ui_craft");
    Look("craft-open");
    EXPECT_FALSE(Shows("HudWindow"));

    Tap("Wood");
    Tap("ui_craft_five");
    WaitForStock(kWood, 5);
    Run(0.3);
    Screenshot("craft-flying");
    // One icon is expected in use for each of the five goods. Icons that aren't busy are left out.
    EXPECT_EQ(
        std::ranges::count_if(engine::Scenes::FindAll<FlyingResource>(), [](const auto& icon) { return icon->Busy(); }),
        5);
    EXPECT_TRUE(Reads("90/100"));

    // Five crafts took 10 of 100 energy, 2 each, so the remaining 90 pay for 45 more and the stock
    // ends at 50.
    Tap("ui_craft_max");
    WaitForStock(kWood, 50);
    Tap("ui_craft");
    Look("craft-refill");
    EXPECT_TRUE(Reads("Not enough energy"));
    Tap("ui_refill");
    WatchAd();
    EXPECT_FALSE(Shows("RestoreEnergyWindow"));
    EXPECT_TRUE(Reads("100/100"));
    // The refill restores energy only. The craft that was turned down for lack of it isn't carried
    // out afterwards.
    EXPECT_EQ(Stock(kWood), 50);

    Tap("CraftBuildingWindow/Close");
    WaitFor("HudWindow");
}

TEST_F(JourneyProductionCraft, BuyingWhatIsMissingCraftsButARefusalDoesNot) {
    Erect(kBakery);
    OpenCraft(kBakery);
    Tap("Bread");
    Look("craft-lacking");
    const float gems = Money(diamond);
    Tap("ui_craft");
    Look("craft-missing");
    Tap("NotEnoughWindow/Buy");
    WaitForStock(kBread, 1);
    EXPECT_EQ(Money(diamond), gems - 1);
    Look("craft-bought");

    log.Allow("ERR_NOT_SIGNED_IN");
    std::vector<bool> reports;
    Windows()->Spawn<NotEnoughWindow>()->Init(kWheat, 2, {}, [&](bool bought) { reports.push_back(bought); });
    // The session ends after the window has opened, so the refusal falls on the window's own
    // purchase.
    EndSessionUnnoticed();
    Tap("NotEnoughWindow/Buy");
    WaitUntilGone("NotEnoughWindow");
    // The callback must run exactly once, with false. Both a missing report and a repeated one
    // would fail.
    EXPECT_EQ(reports, std::vector{false});
}

TEST_F(JourneyProductionCraft, ARefusalStaysARefusalWhileAnotherPurchaseGoesUnanswered) {
    log.Allow("CLIENT_TIMEOUT");
    log.Allow("ERR_INTERNAL");
    Grant(diamond, 200);
    // The first purchase's reply is lost; the window's own is refused, and only once the first has timed out.
    int purchases = 0;
    // Stays empty until the window's purchase reaches the server, so it also serves as the flag
    // that the wait below tests.
    std::function<void()> refusal;
    // Lets other actions through. The first instantPurchase reply is dropped, and a later one is
    // rewritten as an error and kept until the test sends it.
    server->SetInterference([&](std::string text, standins::LocalServer::Send send) {
        Json reply = Json::Parse(text);
        if (reply["action"].AsString() != "instantPurchase") return send(std::move(text));
        if (++purchases == 1) return;
        refusal = [text = reply.Set("error", Json::MakeObject({{"code", "ERR_INTERNAL"}})).Dump(), send] {
            send(text);
        };
    });

    // Must start before the window's purchase, because the interference tells the two apart by
    // their order alone.
    const Task<bool> other = Service<ResourcesMarketManager>()->InstantPurchase(kWheat, 1);
    std::vector<bool> reports;
    Windows()->Spawn<NotEnoughWindow>()->Init(kWheat, 2, {}, [&](bool bought) { reports.push_back(bought); });
    Tap("NotEnoughWindow/Buy");
    // Both conditions matter: the first purchase has to have ended by its timeout, and the second
    // reply has to be in hand, before the refusal goes out.
    ASSERT_TRUE(RunUntil([&] { return other.IsDone() && refusal; }));
    refusal();
    WaitUntilGone("NotEnoughWindow");
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    server->SetInterference(nullptr);
    EXPECT_FALSE(Await(other));
    EXPECT_EQ(reports, std::vector{false});
}

TEST_F(JourneyProductionCraft, AnUpgradeFromTheCraftWindowOpensARecipe) {
    Erect(kSawmill);
    Buy(kWood, 5);
    OpenCraft(kSawmill);
    Tap("CraftBuildingWindow/ui_upgrade_buy");
    Tap("Option");
    Run(3, 0.1);
    Look("craft-upgrade");
    Tap("BuildingUpgradeWindow/ui_upgrade_buy");
    WaitFor("RecipeOpenUnit");
    Look("craft-upgraded");
    Tap("ui_level_up_accept");
    // The craft window was never closed, so finding the chair here shows that it took up the new
    // recipe while open.
    Tap("CraftBuildingWindow/Chair");
    WaitFor("Ingredient");
}

TEST_F(JourneyProductionCraft, ASecondWarehouseSpawnerCountsAGainAgain) {
    Buy(kWood, 1);
    // Gives the toast for the first unit time to go, so that its amount can't merge into the sum
    // checked below.
    Run(5, 0.1);
    // Adds a second spawner beside the town's own. A purchase of 2 is then posted twice, and the
    // merged toast reads 2 + 2 = +4.00.
    Service<SceneObjectDIContainer>()->Inject(SceneObject::Create().Add<ResourcesTostSpawner>().Node());
    Buy(kWood, 2);
    WaitUntil("both spawners have posted", [&] { return Reads("+4.00"); });
}

TEST_F(JourneyProductionCraft, SwipesAndArrowsGoRoundTheBuildings) {
    Erect(kSawmill);
    OpenCraft(kSawmill);
    Tap("Wood");
    Tap("CraftBuildingWindow/Next");
    Tap("Wheat");
    Tap("ui_craft");
    WaitForStock(kWheat, 1);

    const engine::Rect tile = FindAll("Recipe").front()->ScreenRect();
    // A swipe to the right by one and a half tiles undoes the step made with Next and brings the
    // sawmill's recipes back.
    Drag(tile.Center(), tile.Center() + Vec2(tile.Size().x * 1.5f, 0));
    WaitFor("Wood");
    Tap("Energy");
    Look("craft-swiped");
    // Wood was picked before leaving the sawmill, yet the window asks for a choice again, so the
    // selection doesn't survive the round.
    EXPECT_TRUE(Shows("ui_craft_choose"));
}

TEST_F(JourneyProductionCraft, FilterTheWarehouseAndFollowAResourceToItsProducersAndBack) {
    Erect(kSawmill);
    Buy(kWheat, 7.999f);
    Tap("ui_hud_storage");
    Run(4, 0.1);
    Look("warehouse");
    EXPECT_EQ(StoredNames().size(), 19u);
    EXPECT_EQ(StoredNames().front(), "Wheat");
    // The amount has to be rounded before it is split into whole and small digits: 7.999 becomes
    // 8.00, not 7 with a fraction of its own.
    EXPECT_TRUE(Reads("8<size=70%>.00"));

    Tap("craft_category_mechanics");
    EXPECT_EQ(StoredNames().size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(StoredNames()));
    Tap(ResourceExtentions::GetName(Service<Resources>()->Get(kChair)));
    Tap("WarehouseWindow/Buy");
    WaitForStock(kChair, 1);
    Look("warehouse-chosen");

    Tap("ui_produce");
    Tap("Producer");
    Look("producers-low-level");
    EXPECT_TRUE(Shows("ui_producer_low"));
    // Goes one level deeper, from the chair's producers to those of its ingredient, wood, which
    // the sawmill can already make.
    Tap("Ingredient");
    Tap("Producer");
    Tap("ui_craft_five");
    WaitForStock(kWood, 5);
    Tap("Sort");
    Look("producers-sort");
    Tap("ui_sort_level");
    // The chosen order is read back from the stored preferences, not from the window.
    EXPECT_EQ(PrefsData<int>("ResourceWindowSort").Value(), 2);

    // Back retraces the chain one resource at a time: first to the chair's producers, then out of
    // the window.
    Tap("ResourceWindow/Back");
    WaitFor("ui_producer_low");
    Tap("ResourceWindow/Back");
    WaitUntilGone("ResourceWindow");
    EXPECT_TRUE(Shows("HudWindow"));
}

TEST_F(JourneyProductionCraft, ProducersLeadToBuildingToTheTownhallOrToAnOffer) {
    constexpr int kStone = 13;
    Windows()->Spawn<ResourceWindow>()->Init(kStone);
    Tap("Producer");
    Look("producers-locked");
    Tap("ui_build_to_townhall");
    Look("townhall-bubble");
    Tap("CraftBuildingShortWindow/ui_upgrade_buy");
    Look("townhall-missing");
    Tap("ui_produce");

    Tap("Producer");
    Look("producers-unbuilt");
    Tap("ResourceWindow/ui_build");
    Tap("AltBuildWindow/ui_build");
    WaitFor("HudWindow");

    // Gold stands for a resource without producers, so the window makes an offer instead, here
    // worth 10 coins.
    Windows()->Spawn<ResourceWindow>()->Init(CurrencyTypeExtentions::GetResourceId(gold));
    Look("producers-none");
    const float coins = Money(gold);
    Tap("ResourceWindow/Buy");
    WaitUntil("the offer is bought", [&] { return Money(gold) == coins + 10; });
}

TEST_F(JourneyProductionCraft, TheInformationPageBreaksARecipeDown) {
    Erect(kBakery);
    TapBuilding(*Own(kBakery));
    Tap("Info");
    Tap("Recipe");
    Look("building-info");
    EXPECT_TRUE(Reads("0/2"));
    Tap("ui_info_producers");
    Tap("Producer");
    Tap("ui_producer_visit");
    WaitFor("CraftBuildingShortWindow");
    EXPECT_TRUE(Shows("HudWindow"));
}

TEST_F(JourneyProductionCraft, ShipOneOrderCancelAnotherAndSkipThePenalty) {
    const auto shownCount = [&] {
        return FindAll("OrderWindow").front()->Node().Get<OrderWindow>()->_count->GetText();
    };
    Grant(diamond, 100);
    TapBuilding(*Own(kParking));
    Tap("OrderProgressMarker/Bubble");
    Look("order-lacking");
    EXPECT_THAT(shownCount(), testing::StartsWith("0/"));
    Tap("ui_order_ship");
    Tap("NotEnoughWindow/Buy");
    WaitUntilGone("NotEnoughWindow");
    Look("order-ready");

    const float coins = Money(gold);
    // The reward is taken from the window's text, so the test doesn't depend on which order the
    // server dealt.
    const float reward = std::stof(Windows()->Get<OrderWindow>()->_price[0]->_amount->GetText());
    // Next and Previous cancel out, so the order shipped is still the one whose reward was read.
    Tap("OrderWindow/Next");
    Tap("OrderWindow/Previous");
    Tap("ui_order_ship");
    WaitUntil("the driver pays", [&] { return Money(gold) == coins + reward; });
    Run(0.4);
    Screenshot("order-paid");

    Tap("OrderProgressMarker/Bubble");
    Tap("ui_order_cancel");
    WaitUntil("the penalty runs out", [&] { return Reads("A new order"); }, 400);
    Look("order-new");

    Tap("OrderProgressMarker/Bubble");
    Tap("ui_order_cancel");
    Tap("PenaltyMarker/Bubble");
    Tap("SkipByGems");
    // Only five seconds are allowed, against 400 for the penalty above, so it has to be the gems
    // that end this one.
    WaitUntil("every bay has an order again", [&] { return FindAll("OrderProgressMarker").size() == 3; }, 5);
}

TEST_F(JourneyProductionCraft, WildLandIsClearedFromItsBubble) {
    TapCell({1, 1});
    Look("wild-land");
    Tap("ui_wild_land_clear");
    WaitUntilGone("DirtyPointWindow");
    EXPECT_GT(engine::Scenes::Find<WorkersPointer>()->Busy().Current(), 0);
}

TEST_F(JourneyProductionCraft, ToastsMergeAndWaitTheirTurn) {
    // Lets toasts from the start of the town pass first, since they would upset the counts below.
    Run(8, 0.1);
    const auto toasts = Windows()->GetOrSpawn<TostsWindow>();
    toasts->Add<ResourceChangedTost>({kWood, 5});
    toasts->Add<BuildingUpgradedTost>(BuildingUpgradedRequest(*Own(kTownhall)));
    toasts->Add<ResourceChangedTost>({kWood, -2});
    toasts->Add<ImplementSoonTost>({});
    toasts->Add<OrderCancelledTost>({});
    // Joins the earlier +5 to make +8.00 although other toasts were added in between. The loss of
    // 2 stays separate, so gains and losses don't cancel out.
    toasts->Add<ResourceChangedTost>({kWood, 3});
    Run(0.1);
    EXPECT_EQ(ShownToasts().size(), 1u);
    Run(2);
    Screenshot("toasts");
    // Toasts appear one after another, up to three here: the gain, the upgrade and the loss. The
    // remaining two wait until there is room.
    EXPECT_EQ(ShownToasts().size(), 3u);
    EXPECT_TRUE(Reads("+8.00") && Reads("-2.00"));
    EXPECT_FALSE(Shows("ui_toast_soon"));

    WaitFor("ui_toast_order_cancelled", 2);
    EXPECT_TRUE(Shows("ui_toast_soon"));
    Run(4, 0.1);
    EXPECT_TRUE(ShownToasts().empty());
}

TEST_F(JourneyProductionCraft, TheCraftQueueKeepsFinishedJobsOnTop) {
    auto& screen = kit::Screen(SceneObject::Create("Jobs"), 1000);
    auto& queue = craft::Queue(kit::Dialog(kit::Stack(screen), "ui_craft").body);
    // The queue is built outside any window, so its dependencies are injected by hand before Init.
    GameRoot::Instance().Get<SceneObjectDIContainer>()->Inject(queue.Node());

    const auto now = static_cast<double>(TimeUtils::UnixNowMs());
    UpdatableCollection<CraftUnit> jobs;
    // Times are in milliseconds. Job 1 has 3,903.9 s left, which is 1 h 5 min 3.9 s. After the
    // first 0.2 s it must read 05:03, so the seconds are cut, not rounded up. Job 2 hasn't
    // started, and job 3 ends within the test.
    jobs.UpdateUnits({{.craftId = 1, .resourceId = kWood, .start = now - 900'000, .finish = now + 3'903'900},
                      {.craftId = 2, .resourceId = kChair, .start = now + 60'000, .finish = now + 90'000},
                      {.craftId = 3, .resourceId = kBread, .start = now - 1000, .finish = now + 2000}});
    std::vector<int> collected;
    queue.Init(jobs, [&](const CraftUnit& job, CraftUnitAction action) {
        if (action == CraftUnitAction::Collect) collected.push_back(job.craftId);
    });
    Run(0.2);
    EXPECT_TRUE(Reads("05:03"));

    Run(2);
    Look("craft-queue");
    std::vector<CraftQueueUnit::State> states;
    for (const auto& unit : queue.Node().GetAllInChildren<CraftQueueUnit>()) states.push_back(*unit->CurrentState());
    using enum CraftQueueUnit::State;
    // From top to bottom these are jobs 3, 2 and 1: the finished one, the one that starts in a
    // minute and the long one under way.
    EXPECT_EQ(states, (std::vector{Ready, Waiting, Crafting}));
    Tap("ui_craft_collect");
    EXPECT_EQ(collected, std::vector{3});

    // Collecting only reports to the callback, so the test removes the job itself. The craftId
    // alone is enough to find it.
    jobs.DestroyUnit(CraftUnit{.craftId = 3});
    Step();
    EXPECT_EQ(FindAll("CraftQueueUnit").size(), 2u);
}

} // namespace
