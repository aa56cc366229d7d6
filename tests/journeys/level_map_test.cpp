/*
 * Opens and closes the castle map from the running game and compares the castles' states and the
 * dragon's place with the progress made. GoToCastle moves progress on while the map is shut, and
 * the next opening plays the fall of the castle just won. What a test sees therefore depends on
 * the openings before it, not on progress alone.
 */
#include "minigame/ui/hud/game_window.h"
#include "minigame/ui/map/level_map_window.h"
#include "support/emberfold_test.h"

namespace {

using namespace Emberfold;
using enum MapCastle::State;
using States = std::vector<MapCastle::State>;

class JourneyLevelMap : public EmberfoldTest {
protected:
    Ref<LevelMapWindow> OpenMap() {
        Tap("LevelMap");
        WaitUntil("the map", [] { return UI::Window::Contains<LevelMapWindow>(); });
        return UI::Window::Get<LevelMapWindow>();
    }

    void CloseMap() {
        Tap("Close");
        WaitUntil("the map has closed", [] { return !UI::Window::Contains<LevelMapWindow>(); });
        Step();
    }

    /// The first `played` castles in the given states, the rest locked.
    static States Expected(std::initializer_list<MapCastle::State> played) {
        States states(played);
        // Expected({InProgress}) becomes one InProgress and nine Locked; a list longer than ten
        // would be cut to ten.
        states.resize(10, Locked);
        return states;
    }

    static States StatesOf(const LevelMapWindow& map) {
        States states;
        for (const auto& castle : map._castles) states.push_back(castle->CurrentState());
        return states;
    }

    // The index counts from zero while GoToCastle counts from one, so castle 4 stands on pedestal
    // 3. Positions are compared within a thousandth, since a flight need not end on exactly the
    // same floats.
    static bool OnPedestal(const LevelMapWindow& map, int castle) {
        return glm::distance(map._figure->Position(), map._castles[castle]->_postamentOrigin->Position()) < 1e-3f;
    }
};

TEST_F(JourneyLevelMap, TheCastleCaptionOpensTheMapWithTheDragonOnTheCastleBeingPlayed) {
    StartEmberfold();
    auto map = OpenMap();
    ASSERT_EQ(map->_castles.size(), 10u);
    EXPECT_EQ(StatesOf(*map), Expected({InProgress}));
    EXPECT_TRUE(OnPedestal(*map, 0));
    EXPECT_FALSE(map->Conquering());
    Run(1);
    Look("emberfold-level-map");
    CloseMap();
    EXPECT_TRUE(UI::Window::Contains<Emberfold::GameWindow>());
}

TEST_F(JourneyLevelMap, ACastleWonSinceTheMapLastShowedFallsAndTheDragonFliesToTheNext) {
    StartEmberfold();
    OpenMap();
    CloseMap();
    GoToCastle(4);

    // Three castles were won since the last showing, yet the map opens with the first two already
    // fallen and only the third, index 2, left to fall.
    auto map = OpenMap();
    EXPECT_EQ(StatesOf(*map), Expected({Completed, Completed, InProgress}));
    EXPECT_TRUE(OnPedestal(*map, 2));
    ASSERT_TRUE(map->Conquering());

    WaitUntil("the castle falls", [&] { return map->_castles[2]->CurrentState() == Completed; });
    EXPECT_TRUE(map->_castles[2]->_brokenGfx->IsActiveSelf());
    EXPECT_FALSE(map->_castles[2]->_unbrokenGfx->IsActiveSelf());
    // This has to end in mid-flight, after the take-off from pedestal 2 and before the landing on
    // pedestal 3.
    Run(1.5);
    EXPECT_FALSE(OnPedestal(*map, 2) || OnPedestal(*map, 3)) << "The dragon is on its way";
    Look("emberfold-level-map-flight");

    WaitUntil("the dragon lands", [&] { return !map->Conquering(); });
    EXPECT_EQ(StatesOf(*map), Expected({Completed, Completed, Completed, InProgress}));
    EXPECT_TRUE(OnPedestal(*map, 3));
    CloseMap();

    map = OpenMap();
    EXPECT_FALSE(map->Conquering()) << "Each fall plays once";
    EXPECT_EQ(StatesOf(*map), Expected({Completed, Completed, Completed, InProgress}));
    EXPECT_TRUE(OnPedestal(*map, 3));
}

TEST_F(JourneyLevelMap, AfterTheLastCastleTheFirstComesRoundWithNothingToConquer) {
    StartEmberfold();
    GoToCastle(10);
    auto map = OpenMap();
    // Passes at once if nothing is being conquered.
    WaitUntil("the dragon lands", [&] { return !map->Conquering(); });
    EXPECT_TRUE(OnPedestal(*map, 9));
    CloseMap();

    GoToCastle(1);
    map = OpenMap();
    EXPECT_FALSE(map->Conquering());
    EXPECT_EQ(StatesOf(*map), Expected({InProgress}));
    EXPECT_TRUE(OnPedestal(*map, 0));
}

} // namespace
