/*
 * Plays the game's tutorials through its real screens, as a player who does whatever is asked.
 * Follow is the engine of each test: it touches the screen once per round through Obey, until
 * nothing is open and no lesson is due, or until the caller's condition holds. Tests first set the
 * scene, either with a new game or with StartWithOnly, which leaves one lesson to learn. They then
 * follow, interrupt or disturb the lesson, and mostly judge the outcome by the names that
 * Unfinished still returns.
 */
#include <set>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "minigame/model/camera/camera_mover.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/game.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/screens.h"
#include "minigame/model/spell/spell_caster.h"
#include "minigame/ui/cards/card_info_ui.h"
#include "minigame/ui/cards/cards_ui.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/store/free_timeskip.h"
#include "minigame/ui/tutorials/card_tutorials.h"
#include "minigame/ui/tutorials/feature_tutorials.h"
#include "minigame/ui/tutorials/first_tutorial.h"
#include "minigame/ui/tutorials/guide.h"
#include "support/emberfold_player.h"
#include "support/emberfold_test.h"

namespace {

using namespace Emberfold;
using Lesson = Emberfold::Tutorial;
using engine::Scenes::Find;

class JourneyTutorials : public EmberfoldTest {
protected:
    // Set in the constructor, so that it already holds when a test body first starts the game.
    JourneyTutorials() { tutorials = true; }

    static std::vector<Ref<Lesson>> Lessons() { return engine::Scenes::FindAll<Lesson>(); }

    static Ref<Lesson> Running() {
        for (const auto& lesson : Lessons()) {
            if (lesson->IsRunning()) return lesson;
        }
        // Null means that no lesson is under way; Follow and Obey both branch on it.
        return nullptr;
    }

    // Returns names rather than a count, so that a failed expectation tells which lessons were
    // left.
    static std::vector<std::string> Unfinished() {
        std::vector<std::string> names;
        for (const auto& lesson : Lessons()) {
            if (!lesson->Completed()) names.push_back(lesson->Node().Name());
        }
        return names;
    }

    /// Goes in as a player who knows everything else.
    template <class T>
    void StartWithOnly(int castle) {
        StartEmberfold();
        for (const auto& lesson : Lessons()) {
            // The cast gives null for every lesson but T, so all the others are put at their last
            // step.
            if (!lesson.As<T>()) lesson->SetStep(lesson->GetLastStep());
        }
        // Starts the game again from the steps just set, so that T is met as at a fresh start.
        Relaunch();
        GoToCastle(castle);
    }

    void Relaunch() {
        Launch();
        EnterEmberfold();
    }

    /// Obeys until the screen is clear and no tutorial is due, or the condition holds.
    void Follow(const std::function<bool()>& enough = [] { return false; }) {
        // A lesson that could begin but has not yet. Without this, Follow would stop at the clear
        // screen between two lessons.
        const auto due = [] {
            return !Running() && std::ranges::any_of(Lessons(), [](const auto& any) { return any->CanEnter(); });
        };
        for (int moves = 0; (!guide::ClearScreen() || due()) && !enough(); ++moves) {
            // Rounds 0 to 120 may touch the screen, and the next one throws. The exception ends
            // the whole test, where a fatal assertion would only return from this function.
            if (moves > 120) {
                Screenshot("failed/tutorial");
                throw std::runtime_error("Stranded: " + ScreenText());
            }
            Run(0.6);
            // The condition may have come true during the wait, and one more touch could carry the
            // game past the state that the caller wants.
            if (!enough()) Obey();
            Step(2);
        }
    }

    /// The opening tutorial also has stretches in which the dragon works and the player only watches.
    void FollowFirstUntilStep(int step) {
        // Looks the lesson up on each call, and accepts a later step too, so a step that passes
        // quickly cannot be missed.
        const auto reached = [=] { return Find<FirstTutorial>()->GetStep() >= step; };
        for (int waits = 0; !reached(); ++waits) {
            ASSERT_LT(waits, 100) << "at step " << Find<FirstTutorial>()->GetStep();
            // Returns at once while the screen is clear and nothing is due; the pause after it
            // then lets the game move on by itself.
            Follow(reached);
            Pass(1);
        }
    }

    bool photograph = false;

private:
    /// One touch: what the tutorial asks for, or else whatever gets an open window done with.
    void Obey() {
        // The order of these checks is the priority: each call makes one touch at most, and Follow
        // calls again for the next.
        if (Shows("Continue")) {
            if (Shows("DialogWindow/Continue")) Photograph();
            return Tap("Continue");
        }
        if (const auto hand = UI::Window::Get<HandWindow>()) return CopyHand(*hand);
        if (Shows("emberfold_collect")) return Tap("emberfold_collect");

        const auto deck = UI::Window::Get<ShuffleWindow>();
        if (deck && deck->CurrentState() == ShuffleWindow::State::WaitCardClick) {
            Photograph();
            return Tap("ShuffleCard");
        }
        // Only between lessons, since closing a window that a running lesson uses would end that
        // lesson.
        if (!Running() && Shows("Close")) Tap("Close");
    }

    void CopyHand(const HandWindow& hand) {
        const Vec2 from = hand.From()->Position(), to = hand.To()->Position();
        Photograph();
        const engine::Rect screen{{0, 0}, engine::Screen::Size()};
        // The start must be on the screen as it is, while the end of a drag may lie outside and is
        // pulled in below.
        ASSERT_TRUE(screen.Contains(from)) << ScreenText();
        if (from == to) return TapAt(from);
        // Keeps the end off the top and bottom tenths. On a screen of 540 by 960, y stays within
        // 96 and 864, while x may reach either edge.
        Drag(from, glm::clamp(to, screen.At({0, 0.1f}), screen.At({1, 0.9f})));
    }

    void Photograph() {
        const std::string name = Format("tutorial-{0:00}-{1:00}-{2}", Running()->_index, Running()->GetStep(),
                                        guide::FrontWindow()->Node().Name());
        // The set lets each name through once, so rounds that repeat a step add no pictures. Index
        // 3 at step 7 gives a name that starts with tutorial-03-07.
        if (photograph && _photographed.insert(name).second) Look(name);
    }

    std::set<std::string> _photographed;
};

TEST_F(JourneyTutorials, ANewPlayerWhoFollowsTheHandLearnsEverything) {
    photograph = true;
    StartEmberfold();
    // Has to change along with the number of lessons in the game.
    ASSERT_EQ(Unfinished().size(), 14u);
    FollowFirstUntilStep(10);

    EmberfoldPlayer player(*this);
    player.lookUp = [&] {
        Follow();
        // The player upgrades no cards of their own accord until the lesson about it is done.
        player.upgradesCards = Find<UpCardTutorial>()->Completed();
    };
    for (;;) {
        Follow();
        // Going beyond castle 6 also ends the loop, so a lesson that never comes fails below by
        // name.
        if (Unfinished().empty() || Game::CurrentLevelHumanIndex() > 6) break;
        player.PlayCastle(3600);
        if (Game::CurrentLevelHumanIndex() > 2 && SceneLoader::Loading()) EnterEmberfold();
    }
    EXPECT_THAT(Unfinished(), testing::IsEmpty());
}

TEST_F(JourneyTutorials, TheFirstGoesOnAfterQuittingAtAnyStep) {
    StartEmberfold();
    for (const int step : {1, 2, 3, 4, 7, 8, 9}) {
        FollowFirstUntilStep(step);
        Relaunch();
        // Equality also catches a step that was overshot before quitting.
        EXPECT_EQ(Find<FirstTutorial>()->GetStep(), step);
        Run(0.5);
        // The first mine is held through step 7 and runs from step 8 on, also after a restart.
        EXPECT_EQ(Mine::All().front()->ForceStop, step < 8);
    }
    FollowFirstUntilStep(10);
    EXPECT_TRUE(CellObject::Find<EggSpawner>()->SpawnEnabled);
}

TEST_F(JourneyTutorials, TheSpotlightKeepsTouchesFromEverythingElse) {
    StartEmberfold();
    FollowFirstUntilStep(2);
    const auto coin = Place(ContentType::Coin, {7, 3});
    Run(1);
    TapAt(ScreenPointOf({7, 3}));
    TapAt(FindAll("Settings").front()->ScreenRect().Center());
    EXPECT_TRUE(coin);
    EXPECT_TRUE(guide::FrontWindow().As<GameWindow>());
}

TEST_F(JourneyTutorials, ALaterOneStartsOverAfterQuitting) {
    StartWithOnly<FreeLootboxTutorial>(4);
    Follow([&] { return Shows("StoreFreeLootboxWindow"); });
    Relaunch();
    // Shows that quitting really left the lesson undone; otherwise the last check would prove
    // nothing.
    EXPECT_FALSE(Unfinished().empty());
    Follow();
    EXPECT_THAT(Unfinished(), testing::IsEmpty());
}

TEST_F(JourneyTutorials, OneWhoseWindowIsClosedEndsAndComesBack) {
    StartWithOnly<UpCardTutorial>(2);
    CardsInventory::Instance()->AddSubcards({CardType::CrowOrderIncome, CardRarity::Common}, 5);
    Currency::AddTo(Money::CurrencyType::Scales, 100);
    Follow([&] { return Shows("CardsUI"); });

    // Takes the window away in the middle of the lesson. Follow must then go on until the lesson
    // has come back and finished.
    UI::Window::Destroy<CardsUI>();
    Step(2);
    Follow();
    EXPECT_THAT(Unfinished(), testing::IsEmpty());
}

TEST_F(JourneyTutorials, TheHandPointsAtTheReadyCardThatTheCollectionListsFirst) {
    StartWithOnly<UpCardTutorial>(2);
    // Their sorting orders are 5, 9 and 1, and they were found in that order.
    const CardSignature bull{CardType::BullOrderIncome, CardRarity::Rare};
    const CardSignature luck{CardType::DropChance, CardRarity::Common};
    const CardSignature crow{CardType::CrowOrderIncome, CardRarity::Common};
    // Bull is found first but luck sorts highest, so choosing the first ready card found would
    // fail here.
    CardsInventory::Instance()->SetData({{bull, 1, 1000}, {luck, 1, 1000}, {crow, 1, 1000}});
    Currency::AddTo(Money::CurrencyType::Scales, 1'000'000);
    Follow([&] { return Shows("CardInfoUI"); });

    // The list runs from the largest sorting order down, the screen the other way round.
    const CardsUI& cards = *UI::Window::Get<CardsUI>();
    EXPECT_EQ(cards.GetReadyToUp(), cards.GetUnit(luck));
    const auto place = [&](CardSignature card) { return cards.GetUnit(card)->Node().SiblingIndex(); };
    EXPECT_LT(place(crow), place(bull));
    EXPECT_LT(place(bull), place(luck));
    EXPECT_EQ(UI::Window::Get<CardInfoUI>()->_cardUIUnit->CardSignature(), luck);
}

TEST_F(JourneyTutorials, AutomationLeadsToABastionOutOfSightAndThroughItsUpgrade) {
    StartWithOnly<AutomateMainTutorial>(3);
    Destructable& castle = *CellObject::FindAll<MineContainer>().back()->_destructable;
    castle.TakeDamage(castle.Health());
    const Ref<Mine> bastion = Mine::All().back();
    ASSERT_EQ(bastion->RequriedCardLevel(), 2);
    Currency::AddTo(Money::CurrencyType::Scales, 100);
    CardsInventory::Instance()->AddSubcards(bastion->CardSignature(), 2);
    bastion->Activate();
    // Puts the bastion out of view. The lesson has to bring it back, because CopyHand insists that
    // the hand starts on the screen.
    CameraMoverSingleton::Instance()->Mover().LookAt(Vec3(0, 0, -100));
    engine::Screen::Resize({540, 960});

    Follow();
    EXPECT_TRUE(bastion->Automated());
    EXPECT_THAT(Unfinished(), testing::IsEmpty());
}

TEST_F(JourneyTutorials, TheSpellsSpotlightSurvivesAStrayWindowAndAScrolledBoard) {
    StartWithOnly<SpellCastTutorial>(5);
    WaitFor("MaskWindow");
    Screens::Instance()->SideCastleOpenUIForContainer(*CellObject::Find<MineContainer>());
    Tap("Close");
    CameraMoverSingleton::Instance()->Mover().LookAt(Vec3(0, 0, 1000));

    Follow();
    EXPECT_THAT(Unfinished(), testing::IsEmpty());
    // Exactly one attack was spent, in spite of the window and the scrolling.
    EXPECT_EQ(CellObject::Find<SpellCaster>()->Attacks(), SpellCaster::MaxAttacks - 1);
}

TEST_F(JourneyTutorials, WithoutAPairOfHourglassesOneIsGivenAway) {
    photograph = true;
    StartWithOnly<MergeTimeskipTutorial>(6);
    Follow();
    EXPECT_THAT(Unfinished(), testing::IsEmpty());
    EXPECT_EQ(CellObject::FindAll(ContentType::TimeSkip).size(), 1u);
}

TEST_F(JourneyTutorials, WithRoomForOnlyOneHourglassNoGiftIsGivenAway) {
    StartWithOnly<MergeTimeskipTutorial>(6);
    ASSERT_FALSE(Running());
    const auto open = CellObject::Find<EggSpawner>()->GetSpawnPoint();
    ASSERT_TRUE(open);
    const Vec2i size = Board::Instance()->Resolution();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Fills every empty cell but the spawn point, which leaves room for a single item.
            if (Vec2i(x, y) != *open && !At({x, y})) Place(ContentType::ImmortalRock1x1, {x, y});
        }
    }
    Follow();
    EXPECT_EQ(StoreFreeTimeskipCounter::Count(), 0);
    EXPECT_FALSE(At(*open));
    // Here the lesson has to stay unfinished, with no gift counted and the open cell still empty.
    EXPECT_THAT(Unfinished(), testing::ElementsAre("MergeTimeskipTutorial"));
}

} // namespace
