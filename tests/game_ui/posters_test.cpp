/*
 * Checks that a random pick differs from the one stored under its key, except when there is just
 * one choice. No choices give no pick and leave the stored value alone.
 */
#include "foundation/storage/prefs_data.h"
#include "game_ui/posters/posters_window.h"
#include "support/engine_test.h"

namespace {

using Posters = EngineTest;

TEST_F(Posters, APickNeverRepeatsTheLastOneWhileThereIsAnother) {
    PrefsData<int>("TestPosterIndex", -1).SetValue(0);
    EXPECT_EQ(PickUnlikeLastTime("TestPosterIndex", 0), std::nullopt);
    EXPECT_EQ(PrefsData<int>("TestPosterIndex", -1).Value(), 0);

    for (int round = 0; round < 20; ++round) EXPECT_EQ(PickUnlikeLastTime("TestPosterIndex", 1), 0);
    std::optional<int> last = PickUnlikeLastTime("TestPosterIndex", 3);
    for (int round = 0; round < 50; ++round) {
        const std::optional<int> next = PickUnlikeLastTime("TestPosterIndex", 3);
        // Stops the test on an empty pick, as the value is dereferenced below.
        ASSERT_TRUE(next);
        EXPECT_NE(next, last);
        EXPECT_LT(*next, 3);
        last = next;
    }
}

} // namespace
