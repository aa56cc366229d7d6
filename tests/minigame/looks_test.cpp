#include "engine/audio/audio_source.h"
#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/markers/mine_ui.h"
#include "minigame/ui/store/offer_window.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/time/timeskip_window.h"
#include "support/emberfold_test.h"

namespace {

using namespace Emberfold;
using Money::CurrencyType;
using UI::Windows::OfferWindow;
using Registry = UI::Window;

class EmberfoldLooks : public EmberfoldTest {
protected:
    void Begin() {
        StartEmberfold();
        GoToCastle(1);
        ClearBoard();
    }

    /// An activated bastion of the crow order that wants its card at level 1, and its marker.
    std::pair<Ref<Mine>, Ref<MineUI>> Bastion() {
        const auto castle = Place<MineContainer>(ContentType::MineContainer, {4, 4});
        castle->SetData({kCrow, 1, LootboxType::Iron});
        castle->_destructable->TakeDamage(castle->_destructable->Health());
        const auto mine = At<Mine>({4, 4});
        mine->Activate();
        return {mine, CellObject::Find<MineUISpawner>()->MineUI()};
    }

    static constexpr CardSignature kCrow{CardType::CrowOrderIncome, CardRarity::Common};
};

TEST_F(EmberfoldLooks, TheBastionsButtonsShowWhetherTheyCanBeUsedNow) {
    Begin();
    Currency::Get(CurrencyType::Gold)->Remove(Gold());
    Currency::Get(CurrencyType::Scales)->Remove(Currency::GetValue(CurrencyType::Scales));
    CardsInventory::Instance()->SetData({});
    const auto [mine, marker] = Bastion();
    ASSERT_NE(marker->_canLevelUp, marker->_cannotLevelUp);
    ASSERT_NE(marker->_canAutomate, marker->_cannotAutomate);

    EXPECT_FALSE(marker->CanLevelUp());
    EXPECT_EQ(marker->_levelUpImage->GetSprite().Name(), marker->_cannotLevelUp.Name());
    EXPECT_TRUE(marker->_dimmer->IsActiveSelf());
    EXPECT_EQ(marker->_levelUpLevels->GetText(), "+1");
    EXPECT_FALSE(marker->CanAutomate());
    EXPECT_EQ(marker->_automateGfx->GetSprite().Name(), marker->_cannotAutomate.Name());
    EXPECT_TRUE(marker->Automate().Interactable());

    Currency::AddTo(CurrencyType::Gold, mine->GetLevelUpPrice());
    EXPECT_TRUE(marker->CanLevelUp());
    EXPECT_EQ(marker->_levelUpImage->GetSprite().Name(), marker->_canLevelUp.Name());
    EXPECT_FALSE(marker->_dimmer->IsActiveSelf());

    const auto card = CardCatalog::Instance().Get(kCrow);
    CardsInventory::Instance()->AddSubcards(kCrow, card->GetRequriedSubcardsCount(0, 1));
    Currency::AddTo(CurrencyType::Scales, card->GetRequriedVallet(0, 1));
    EXPECT_TRUE(marker->CanAutomate());
    EXPECT_EQ(marker->_automateGfx->GetSprite().Name(), marker->_canAutomate.Name());
}

/// The rotation that an icon has, undone by the look along its last step, leaves the spin so far.
TEST_F(EmberfoldLooks, AFlyingIconLooksAlongItsPathAndSpinsAboutEveryAxis) {
    Begin();
    FlyingCurrency::Spawn(Vec3(300, 400, 0), CurrencyType::Gold, 1);
    const auto icon = engine::Scenes::Find<FlyingCurrency>();
    ASSERT_TRUE(icon);

    Vec3 previous = icon->Node().Position();
    std::optional<Vec3> spinPerFrame;
    for (int frame = 1; frame <= 6; ++frame) {
        Step();
        const Vec3 position = icon->Node().Position();
        const Quat spun = glm::inverse(engine::LookRotation(position - previous)) * icon->Node().Rotation();
        previous = position;
        if (!spinPerFrame) {
            spinPerFrame = engine::EulerAngles(spun);
            continue;
        }
        const Quat expected = Euler(*spinPerFrame * static_cast<float>(frame));
        for (const Vec3& axis : {engine::kRight, engine::kUp, engine::kForward}) {
            EXPECT_LT(glm::distance(spun * axis, expected * axis), 1e-3f) << "frame " << frame;
        }
    }
    // One share of the way from the least spin to the most, the same for all three axes.
    const Vec3 spin = *spinPerFrame / static_cast<float>(kFrameSeconds);
    const Vec3 share = (spin - icon->_minSpin) / (icon->_maxSpin - icon->_minSpin);
    EXPECT_GT(glm::min(spin.x, glm::min(spin.y, spin.z)), 0);
    EXPECT_NEAR(share.y, share.x, 0.01f);
    EXPECT_NEAR(share.z, share.x, 0.01f);
}

TEST_F(EmberfoldLooks, AnOfferShowsAnyPriceTheStoreNamesAndIsSoldOnlyWhileAvailable) {
    Begin();
    const struct {
        bool listed, available;
        std::string price;
        bool sold;
    } cases[] = {
        {true, true, "4.99$", true},
        {true, false, "4.99$", false},
        {false, false, "Loading...", false},
    };
    auto& products = IAPProductCatalog::Instance()._products;
    const auto all = products;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.price + (expected.available ? " available" : ""));
        products = all;
        if (!expected.listed)
            std::erase_if(products, [](const auto& product) { return product._IAPID == IAPID::FirstOffer; });
        Purchaser::SetRealization([](std::string) -> Task<bool> { co_return false; },
                                  [&](const std::string&) {
                                      IAPPrice price;
                                      price.Price = 4.99f;
                                      price.CurrencySymbol = "$";
                                      price.Avalable = expected.available;
                                      return price;
                                  });

        const auto offer = Registry::Spawn<OfferWindow>();
        offer->Init();
        EXPECT_EQ(offer->_price->GetText(), expected.price);
        EXPECT_EQ(offer->_buy->Interactable(), expected.sold);
        Registry::Destroy<OfferWindow>();

        // Without a price the store's shelf keeps its own words and leads nowhere.
        const auto store = Registry::Spawn<StoreWindow>();
        const std::string shelf = store->_offerPrice->GetText();
        store->_offer->onClick();
        EXPECT_EQ(static_cast<bool>(Registry::Get<OfferWindow>()), expected.listed);
        if (expected.listed) EXPECT_EQ(shelf, expected.price);
        Registry::DestroyIfOpen<OfferWindow>();
        Registry::Destroy<StoreWindow>();
        Step();
    }
    products = all;
}

TEST_F(EmberfoldLooks, AnHourglassSoundsAsItsWindowOpensAndAChestAsItsLidLifts) {
    Begin();
    std::vector<std::string> heard;
    auto& ear = SceneObject::Create("Ear");
    engine::AudioSource::Started().Add(
        &ear, [&](const engine::AudioSource& source) { heard.push_back(source._clip->Name()); });

    Registry::Spawn<TimeskipWindow>()->Init(60'000);
    EXPECT_THAT(heard, testing::Contains("Timeskip"));
    Registry::Destroy<TimeskipWindow>();

    heard.clear();
    Screens::Instance()->LootboxOpenWindow(LootboxType::Wooden);
    Run(1);
    EXPECT_THAT(heard, testing::Not(testing::Contains("ChestOpen")));
    Tap("Continue");
    Run(0.2);
    EXPECT_THAT(heard, testing::Contains("ChestOpen"));
}

} // namespace
