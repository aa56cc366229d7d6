/*
 * Checks what the player sees and hears in a started game: bastion markers, flying icons, thrown
 * eggs, store prices, reward windows and sounds. The tests call Begin first, which gives them
 * castle 1 with a cleared board; then they place pieces or spawn windows, run frames or taps, and
 * read the fields of what is shown. Sounds are gathered by Listen, which has to be called before
 * the action whose sound is wanted. Tests of store prices set the store's answers through
 * PriceEverything before the window reads them.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "foundation/objects/geometry_extentions.h"
#include "kit/sounds.h"
#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/common/point.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/eggs/egg.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/screens.h"
#include "minigame/model/spell/spell_caster.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/cards/card_upgrade_window.h"
#include "minigame/ui/chests/giga_gate_opened_claim_window.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/markers/mine_ui.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/store/offer_window.h"
#include "minigame/ui/store/store_units.h"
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
        // The data goes in before the damage below, which breaks the container and leaves on its
        // cell the mine that the tests work with.
        castle->SetData({kCrow, 1, LootboxType::Iron});
        castle->_destructable->TakeDamage(castle->_destructable->Health());
        const auto mine = At<Mine>({4, 4});
        mine->Activate();
        return {mine, CellObject::Find<MineUISpawner>()->MineUI()};
    }

    /// From now on, the name of every sound that starts, and the object that its source hangs under.
    void Listen() {
        ear = SceneObject::Create("Ear");
        // The listener is tied to the ear object. The parents are kept as bare pointers, which are
        // compared by address and not followed.
        engine::AudioSource::Started().Add(&*ear, [this](const engine::AudioSource& source) {
            heard.push_back(source._clip->Name());
            under.push_back(source.Node().Parent());
        });
    }
    long Heard(std::string_view name) const { return std::ranges::count(heard, name); }

    static constexpr CardSignature kCrow{CardType::CrowOrderIncome, CardRarity::Common};

    Ref<SceneObject> ear;
    std::vector<std::string> heard;
    std::vector<SceneObject*> under;
};

TEST_F(EmberfoldLooks, TheBastionsButtonsShowWhetherTheyCanBeUsedNow) {
    Begin();
    // Both purses and the cards are emptied, so that the amounts added later are exactly what the
    // buttons have to judge.
    Currency::Get(CurrencyType::Gold)->Remove(Gold());
    Currency::Get(CurrencyType::Scales)->Remove(Currency::GetValue(CurrencyType::Scales));
    CardsInventory::Instance()->SetData({});
    const auto [mine, marker] = Bastion();
    // Later checks compare sprites by name; one picture for both states would let them pass
    // without proving anything.
    ASSERT_NE(marker->_canLevelUp, marker->_cannotLevelUp);
    ASSERT_NE(marker->_canAutomate, marker->_cannotAutomate);

    EXPECT_FALSE(marker->CanLevelUp());
    EXPECT_EQ(marker->_levelUpImage->GetSprite().Name(), marker->_cannotLevelUp.Name());
    EXPECT_TRUE(marker->_dimmer->IsActiveSelf());
    EXPECT_EQ(marker->_levelUpLevels->GetText(), "+1");
    EXPECT_FALSE(marker->CanAutomate());
    EXPECT_EQ(marker->_automateGfx->GetSprite().Name(), marker->_cannotAutomate.Name());
    // The automate button can be pressed even while automation is not possible; its picture alone
    // tells the difference.
    EXPECT_TRUE(marker->Automate().Interactable());

    // Exactly the price is added, so having just enough counts. The test runs no frame before the
    // checks: the marker follows the purse at once.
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

/// The rotation that an icon has, undone by the look along its last step, leaves the spin so far. The curve's
/// middle point lies a whole swing from the start, in any direction of space.
TEST_F(EmberfoldLooks, AFlyingIconLooksAlongItsPathAndSpinsAboutEveryAxis) {
    Begin();
    const Vec3 start(300, 400, 0);
    FlyingCurrency::Spawn(start, CurrencyType::Gold, 1);
    const auto icon = engine::Scenes::Find<FlyingCurrency>();
    ASSERT_TRUE(icon);

    Vec3 previous = icon->Node().Position();
    std::vector<Vec3> path{previous};
    std::optional<Vec3> spinPerFrame;
    for (int frame = 1; frame <= 10; ++frame) {
        Step();
        const Vec3 position = icon->Node().Position();
        path.push_back(position);
        const Quat spun = glm::inverse(engine::LookRotation(position - previous)) * icon->Node().Rotation();
        previous = position;
        // The first frame gives the spin of one frame, against which the later ones are measured:
        // after frame k each angle has to be k times as large.
        if (!spinPerFrame) {
            spinPerFrame = engine::EulerAngles(spun);
            continue;
        }
        const Quat expected = Euler(*spinPerFrame * static_cast<float>(frame));
        // Turned axes are compared, not the quaternions, because q and −q are the same rotation.
        for (const Vec3& axis : {engine::kRight, engine::kUp, engine::kForward}) {
            EXPECT_LT(glm::distance(spun * axis, expected * axis), 1e-3f) << "frame " << frame;
        }
    }
    // One share of the way from the least spin to the most, the same for all three axes.
    const Vec3 spin = *spinPerFrame / static_cast<float>(kFrameSeconds);
    // Each axis has its own range, so its spin is turned into a share of that range, 0 at the
    // least and 1 at the most, before the axes are compared.
    const Vec3 share = (spin - icon->_minSpin) / (icon->_maxSpin - icon->_minSpin);
    EXPECT_GT(glm::min(spin.x, glm::min(spin.y, spin.z)), 0);
    EXPECT_NEAR(share.y, share.x, 0.01f);
    EXPECT_NEAR(share.z, share.x, 0.01f);

    // Frame k shows the curve at k × u: start + k·a + k²·b, with a = 2u(middle − start) and
    // b = u²(goal − start) − u·a.
    ASSERT_EQ(path[0], start);
    const Vec3 goal = *RectTransformPoint(FlyingCurrencyGoal::Get(CurrencyType::Gold)).GetCanvasPosition() - start;
    // Two samples settle both unknowns. Relative to the start, frame 5 is at 5a + 25b and frame 10
    // at 10a + 100b, so the second minus twice the first leaves 50b, and a then follows from frame
    // 5.
    const Vec3 b = (path[10] - start - 2.f * (path[5] - start)) / 50.f, a = (path[5] - start) / 5.f - 5.f * b;
    const float ea = glm::dot(goal, a), ee = glm::dot(goal, goal);
    // Taking the dot product of b = u² · goal − u · a with the goal gives ee · u² − ea · u − goal
    // · b = 0. The larger root is taken as u, the share of the flight made in one frame.
    const float u = (ea + std::sqrt(ea * ea + 4 * ee * glm::dot(goal, b))) / (2 * ee);
    const Vec3 swing = a / (2 * u);
    EXPECT_NEAR(glm::length(swing), icon->_centerOffset * engine::Screen::Size().x, 1);
}

/// Each frame puts the egg where the time counted before it reaches on the arc, then counts its own; the frame that
/// reaches the flight's end lands it.
TEST_F(EmberfoldLooks, AnEggFliesOnFramesOfUnequalLengthShowingTheTimeCountedBeforeEach) {
    Begin();
    struct Case {
        const char* name;
        Vec2i cell;
        double startFrame;
        std::vector<double> frames;
        // Shares of the arc, from 0 to 1, seen right after the throw and after each frame but the
        // last, which has to show the landing.
        std::vector<float> shown;
    };
    // Half a second. The frame that the throw comes in counts as the first of the flight.
    const Case cases[] = {
        {"a long frame, then short ones until one lands on the end",
         {2, 4},
         0.25,
         {0.125, 0.125, 0.125},
         {0, 0.5f, 0.75f}},
        {"a short frame, then frames that cross the end", {6, 4}, 0.125, {0.3125, 0.3125, 0.3125}, {0, 0.25f, 0.875f}},
    };
    // In the first case 0.25 s is counted at the throw: the next frames show 0.25 / 0.5 = 0.5 and
    // 0.375 / 0.5 = 0.75, and the third finds 0.5 s counted and lands. In the second, 0.125 s
    // shows 0.25 and 0.4375 s shows 0.875; then 0.75 s is past the end, and the egg rests there.
    // These lengths are binary fractions, so their sums are exact.
    for (const Case& c : cases) {
        const auto egg = Place<Egg>(ContentType::EggDragon, c.cell, 1);
        egg->_duration = 0.5f;
        const Vec3 start(0, 0, -20), end = egg->_gfx->Parent()->Position();
        const std::vector arc{start, (start + end) / 2.f + engine::kUp * egg->_height, end};
        std::vector<Vec3> expected;
        for (const float t : c.shown) expected.push_back(Vector3Extentions::GetBezieBoint(arc, t));
        expected.push_back(end);

        // A span equal to the frame length makes a single frame, the one whose length the throw
        // below counts as its first.
        Run(c.startFrame, c.startFrame);
        egg->Fly(start);
        std::vector<Vec3> path{egg->_gfx->Position()};
        for (const double frame : c.frames) {
            Run(frame, frame);
            path.push_back(egg->_gfx->Position());
        }
        ASSERT_EQ(path.size(), expected.size()) << c.name;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_LT(glm::distance(path[i], expected[i]), 1e-4f) << c.name << ", frame " << i;
        }
        EXPECT_EQ(egg->_gfx->LocalRotation(), glm::identity<Quat>()) << c.name;
    }
}

/// A store whose price is 4.99$ for every product, or the empty price when it names none.
void PriceEverything(bool named, bool available) {
    // Of the four callbacks the one that names prices does the work; the others do nothing or
    // return something empty. The flags are captured by copy, because the callback is called after
    // this function has returned.
    Purchaser::SetRealization([](std::string) -> Task<std::string> { co_return ""; },
                              [=](const std::string&) {
                                  IAPPrice price;
                                  if (!named) return price;
                                  price.Price = 4.99f;
                                  price.CurrencySymbol = "$";
                                  price.Avalable = available;
                                  return price;
                              },
                              [](const Purchaser::Payment&) {}, [] { return std::vector<Purchaser::Payment>(); });
}

/// Two templates of gold, told apart by their swing, one of scales and none of crystals.
Template<FlyingCurrency> TestIcon(CurrencyType currency, float swing) {
    return [=](FlyingCurrency& icon) {
        icon._currencyType = currency;
        icon._centerOffset = swing;
    };
}
// The shared prefix is what LoadTemplates is given below. Gold with 0.1 stands ahead of gold with
// 0.2, and the first has to win.
const engine::TemplateLibrary::Entry kTestIcons[] = {
    {"Tests/FlyingCurrency/1", TestIcon(CurrencyType::Gold, 0.1f)},
    {"Tests/FlyingCurrency/2", TestIcon(CurrencyType::Gold, 0.2f)},
    {"Tests/FlyingCurrency/3", TestIcon(CurrencyType::Scales, 0.3f)},
};

TEST_F(EmberfoldLooks, EachCurrencyFliesWithTheFirstTemplateOfItsTypeAndNoneWithout) {
    Begin();
    std::vector<CurrencyType> shown;
    for (const auto& [currency, recipe] : FlyingCurrency::GetTemplates()) shown.push_back(currency);
    EXPECT_THAT(shown, testing::ElementsAre(CurrencyType::Gold, CurrencyType::Scales, CurrencyType::Crystals));

    FlyingCurrency::GetTemplates() = FlyingCurrency::LoadTemplates("Tests/FlyingCurrency");
    EXPECT_EQ(log.TakeErrors("FlyingCurrency dublicate type Gold"), 1);
    for (const CurrencyType currency : {CurrencyType::Gold, CurrencyType::Scales, CurrencyType::Crystals}) {
        // Crystals have a goal on the screen but no template now, so their absence below comes
        // from the missing template.
        ASSERT_TRUE(FlyingCurrencyGoal::Get(currency)) << ToText(currency);
        FlyingCurrency::Spawn(Vec3(300, 400, 0), currency, 2);
    }
    std::vector<float> swings;
    for (const auto& icon : engine::Scenes::FindAll<FlyingCurrency>()) swings.push_back(icon->_centerOffset);
    // Two icons for each call: gold twice with 0.1 and never with the duplicate's 0.2, scales
    // twice with 0.3, crystals not at all.
    EXPECT_THAT(swings, testing::ElementsAre(0.1f, 0.1f, 0.3f, 0.3f));
}

TEST_F(EmberfoldLooks, AnOfferShowsAnyPriceTheStoreNamesAndIsSoldOnlyWhileAvailable) {
    Begin();
    const struct {
        const char* name;
        bool listed, named, available;
        std::string price;
        bool sold;
    } cases[] = {
        {"available", true, true, true, "4.99$", true},
        {"not available", true, true, false, "4.99$", false},
        {"no price from the store", true, false, false, "Loading...", false},
        {"not in the catalog", false, true, true, "Loading...", false},
    };
    auto& products = IAPProductCatalog::Instance()._products;
    // The loop changes the shared catalog through a reference, so this copy restores it before
    // each case and at the end.
    const auto all = products;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        products = all;
        if (!expected.listed)
            std::erase_if(products, [](const auto& product) { return product._IAPID == IAPID::FirstOffer; });
        PriceEverything(expected.named, expected.available);

        const auto offer = Registry::Spawn<OfferWindow>();
        offer->Init();
        EXPECT_EQ(offer->_price->GetText(), expected.price);
        EXPECT_EQ(offer->_buy->Interactable(), expected.sold);
        // This offer goes first, so that one found after the click below can only have come from
        // the click.
        Registry::Destroy<OfferWindow>();

        // Without a price the store's shelf keeps its own words and leads nowhere.
        const bool priced = expected.listed && expected.named;
        const auto store = Registry::Spawn<StoreWindow>();
        Step();
        if (priced)
            EXPECT_EQ(store->_offerPrice->GetText(), expected.price);
        else
            EXPECT_EQ(store->_offerPrice->Key(), "emberfold_offer");
        store->_offer->onClick();
        EXPECT_EQ(static_cast<bool>(Registry::Get<OfferWindow>()), priced);

        // The crystal packs are listed in every case, and sold only at a price that can be paid.
        const bool packSold = expected.named && expected.available;
        // An unavailable product looks different here: the offer still shows its price and merely
        // blocks the button, while a pack falls back to Loading...
        const auto packs = store->Node().GetAllInChildren<StoreIAPUIUnit>();
        ASSERT_FALSE(packs.empty());
        for (const auto& pack : packs) {
            EXPECT_EQ(pack->_price->GetText(), packSold ? "4.99$" : "Loading...");
            EXPECT_EQ(pack->_purchase->Interactable(), packSold);
        }
        Registry::DestroyIfOpen<OfferWindow>();
        Registry::Destroy<StoreWindow>();
        Step();
    }
    products = all;
}

/// Put aside, the offer misses the store's signals; back on screen it takes them again.
TEST_F(EmberfoldLooks, AnOfferFollowsTheStoreOnlyWhileItIsEnabled) {
    Begin();
    PriceEverything(false, false);
    const auto offer = Registry::Spawn<OfferWindow>();
    offer->Init();
    const IAPProduct bought = *IAPProductCatalog::Instance().Get(IAPID::FirstOffer);
    PriceEverything(true, true);

    // Both signals are sent while the window is inactive: the new price does not appear, and the
    // purchase does not close it.
    offer->Node().SetActive(false);
    Purchaser::Initialized()();
    Purchaser::Purchased()(bought);
    EXPECT_EQ(offer->_price->GetText(), "Loading...");
    EXPECT_FALSE(offer->_buy->Interactable());
    EXPECT_TRUE(Registry::Get<OfferWindow>());

    // Enabling reads the price anew, with no signal in between, so the change missed while
    // inactive is caught up.
    offer->Node().SetActive(true);
    EXPECT_EQ(offer->_price->GetText(), "4.99$");
    EXPECT_TRUE(offer->_buy->Interactable());
    PriceEverything(false, false);
    Purchaser::Initialized()();
    EXPECT_EQ(offer->_price->GetText(), "Loading...");
    EXPECT_FALSE(offer->_buy->Interactable());
    Purchaser::Purchased()(bought);
    EXPECT_FALSE(Registry::Get<OfferWindow>());
}

TEST_F(EmberfoldLooks, AnHourglassSoundsAsItsWindowOpensAndAChestAsItsLidLifts) {
    Begin();
    Listen();
    Registry::Spawn<TimeskipWindow>()->Init(60'000);
    // The test has run no frame yet: the sound starts with the spawn or with Init.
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

/// The reward stages come and go by one of the mini-game's own two animators, a fade or a scale.
TEST_F(EmberfoldLooks, TheRewardStagesComeAndGoByAFadeOrAScale) {
    Begin();
    // The type comes in through an empty tag, from which the compiler deduces T; a plain call of a
    // lambda has no place to name it.
    const auto expectOwnAnimator = []<class T>(std::type_identity<T>) {
        const auto window = Registry::Spawn<T>();
        const auto animator = window->Node().template Get<UI::WindowAnimator>();
        ASSERT_TRUE(animator) << engine::FullTypeName(typeid(T));
        EXPECT_TRUE(dynamic_cast<const UI::WindowAnimatorAlpha*>(&*animator) ||
                    dynamic_cast<const UI::WindowAnimatorScaler*>(&*animator))
            << engine::FullTypeName(typeid(T));
        Registry::Destroy<T>();
    };
    expectOwnAnimator(std::type_identity<CardUpgradeWindow>{});
    expectOwnAnimator(std::type_identity<LootboxOpenWindow>{});
    expectOwnAnimator(std::type_identity<GigaGateOpenedClaimWindow>{});
}

/// Hurrying the upgrade jumps its animation to the end, which is no second start of it.
TEST_F(EmberfoldLooks, ACardUpgradeSoundsOnceWhetherItIsWatchedOrHurried) {
    Begin();
    // The card has to be in the inventory, as its data is dereferenced below.
    CardsInventory::Instance()->AddSubcards(kCrow, 9);
    Listen();
    for (const bool hurried : {false, true}) {
        heard.clear();
        const auto window = Registry::Spawn<CardUpgradeWindow>();
        window->Init(CardCatalog::Instance().Get(kCrow), *CardsInventory::Instance()->GetCardData(kCrow));
        Run(0.2);
        if (hurried) {
            Tap("Continue");
            EXPECT_FLOAT_EQ(window->_cardUI->Node().LocalScale().x, 1.75f) << "it rests on its last pose";
        }
        Run(2);
        EXPECT_EQ(Heard(kit::sounds::Success()->Name()), 1) << "hurried " << hurried;
        Registry::Destroy<CardUpgradeWindow>();
        Run(0.5);
    }
}

/// Each sound comes from the object it belongs to: a turned card from its back, the shuffle from the table's
/// middle, a cast from the tower.
TEST_F(EmberfoldLooks, ACastAndAShuffleSoundFromTheirOwnObjects) {
    Begin();
    const auto caster = Place<SpellCaster>(ContentType::SpellSource, {7, 1});
    Place<Destructable>(ContentType::Rock3x3V1, {4, 8})->SetHealth(2'000'000);
    const auto tower = caster->Node().Get<SoundPlayer>();
    ASSERT_TRUE(tower);
    // With this off, the source hangs under the tower, where the check below looks for it.
    tower->_playAtCamera = false;
    Listen();
    // The first cell is empty and the second hits the rock, so two casts leave one sound.
    for (const Vec2i& cell : {Vec2i(1, 1), Vec2i(4, 7)}) {
        caster->StartAim(GridToWorld(cell));
        caster->FinishAim();
    }
    EXPECT_THAT(heard, testing::ElementsAre("Spell")) << "a cast that hits nothing is silent";
    EXPECT_THAT(under, testing::ElementsAre(&caster->Node()));

    heard.clear();
    const auto shuffle = Registry::Spawn<ShuffleWindow>();
    shuffle->Init();
    Run(1.2);
    EXPECT_TRUE(heard.empty());
    shuffle->Shuffle();
    Run(3);
    // The tap below is meant for this state, so the test ends here if the shuffle has not reached
    // it.
    ASSERT_EQ(shuffle->CurrentState(), ShuffleWindow::State::WaitCardClick);
    EXPECT_EQ(Heard("CardFlip"), std::ssize(shuffle->_shuffleResults));
    EXPECT_EQ(Heard(kit::sounds::Whoosh()->Name()), 1);
    Tap("ShuffleCard");
    Run(0.2);
    // The list is not cleared after the shuffle, so the tapped card adds one flip to those of the
    // whole table.
    EXPECT_EQ(Heard("CardFlip"), std::ssize(shuffle->_shuffleResults) + 1);
}

} // namespace
