/*
 * Replaces one field of an answer with a word on its way from the test server to the game, then
 * compares what the game shows and holds with the server's own records. Spoil installs the change
 * and counts the answers it touched, OnServer and HeldOnServer read the server's side, and the
 * tests play one upgrade and one craft through the windows.
 */
#include "state/market/resources_market_manager.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"

namespace {

using enum CurrencyType;
using Send = standins::LocalServer::Send;

constexpr int kFarm = 201, kWood = 11, kWheat = 21;

/// The server does what it is asked, but one field of its answers to one label comes as a word, in the reply and in
/// the push of the same label alike.
class JourneyUnreadableAnswers : public TownTest {
public:
    JourneyUnreadableAnswers() { log.Allow("cannot be read"); }

    // Answers that carry an error pass unchanged, as do other labels, so the callback can count on
    // a data object being there.
    void Spoil(std::string label, std::function<void(Json& data)> spoil) {
        server->SetInterference([this, label, spoil](std::string text, Send send) {
            Json message = Json::Parse(text);
            if (message["action"].AsString() == label && message["error"].IsNull()) {
                spoil(*message.FindIgnoringCase("data"));
                ++spoiled;
            }
            send(message.Dump());
        });
    }

    Json OnServer(const Building& building) const { return ServerRecord("building", building.buildingId); }
    // A good that the player's warehouse has no entry for counts as 0.
    float HeldOnServer(int resourceId) const {
        const Json player = ServerRecord("player", PlayerId());
        const Json* amount = player["warehouse"].Find(ToText(resourceId));
        return amount ? amount->AsFloat() : 0;
    }

    int spoiled = 0;
};

TEST_F(JourneyUnreadableAnswers, AnUpgradeWhoseLevelComesAsAWordShowsTheLevelReachedAndIsPaidOnce) {
    ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(kWood, 5)));
    Run(1);
    // Read after the wood is bought and settled, so that only the upgrade can move the balance
    // from here on.
    const float coins = Money(gold);
    Spoil("levelupBuilding", [](Json& data) { data.FindIgnoringCase("building")->Set("level", "two"); });

    TapBuilding(*Own(kFarm));
    Tap("CraftBuildingShortWindow/ui_upgrade_buy");
    WaitFor("ui_upgrade_choose_first");
    EXPECT_TRUE(Reads("120"));
    Tap("ui_upgrade_volume");
    Tap("BuildingUpgradeWindow/ui_upgrade_buy");
    ASSERT_GT(spoiled, 0);
    // What the player sees next is what the server did: the level-up, and the Farm at its new level.
    WaitFor("BuildingLevelUpWindow");
    Tap("ui_level_up_accept");
    Run(1);
    const Building farm = Own(kFarm).value();
    EXPECT_EQ(farm.level, 2);
    EXPECT_EQ(OnServer(farm)["level"].AsInt64(), 2);
    // One payment of 120; a second would leave coins - 240.
    EXPECT_EQ(Money(gold), coins - 120);
    EXPECT_FALSE(Shows("BuildingUpgradeWindow"));
}

TEST_F(JourneyUnreadableAnswers, ACraftWhoseCountComesAsAWordShowsTheEnergyAndGoodsThatTheServerHolds) {
    Spoil("craft", [](Json& data) { data.Set("count", "five"); });
    const Building before = Own(kFarm).value();
    TapBuilding(before);
    Tap("CraftBuildingShortWindow/ui_craft");
    WaitUntilGone("CraftBuildingShortWindow");
    Tap("Wheat");
    Tap("ui_craft_five");
    Run(3);
    ASSERT_GT(spoiled, 0);

    const Building farm = Own(kFarm).value();
    const Json stored = OnServer(farm);
    // Had nothing been crafted, both sides would still agree on the old energy and the comparisons
    // below would prove nothing.
    ASSERT_LT(stored["energy"].AsInt64(), before.energy) << "the server did not craft";
    EXPECT_EQ(farm.energy, stored["energy"].AsInt64());
    EXPECT_EQ(farm.energyTime, stored["energyTime"].AsInt64());
    EXPECT_EQ(Stock(kWheat), HeldOnServer(kWheat));
    // Two zeros would satisfy the line above as well.
    EXPECT_GT(Stock(kWheat), 0);
}

} // namespace
