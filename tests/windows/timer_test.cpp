/*
 * Checks what a countdown shows by overriding its display hook to record each call as one joined
 * string, so the list's length counts redraws and its entries show the values.
 */
#include "windows/timers/timer.h"

#include "foundation/timing/time_utils.h"
#include "support/engine_test.h"

namespace {

struct RecordingTimer : Timer {
    void OnTimeChanged(std::span<const std::string> numbers) override {
        std::string& text = shown.emplace_back();
        for (const auto& number : numbers) text += (text.empty() ? "" : ":") + number;
    }

    std::vector<std::string> shown;
};

struct CountdownTimer : EngineTest {
    CountdownTimer() {
        timer._root = timer.Node().AddChild("Face");
        timer._minutes = timer._seconds = true;
    }

    RecordingTimer& timer = SceneObject::Create("Timer").Add<RecordingTimer>();
};

TEST_F(CountdownTimer, HiddenPartsAreDroppedRatherThanCarried) {
    // LL is needed because the product, 8651045000 ms, overflows a 32-bit int.
    constexpr int64_t kLong = (((100 * 24LL + 3) * 60 + 4) * 60 + 5) * 1000;
    timer.SetTimestamp(kLong);
    timer._days = timer._hours = true;
    timer.SetTimestamp(kLong);
    timer.SetTimestamp(-5000);
    EXPECT_THAT(timer.shown, testing::ElementsAre("04:05", "100:03:04:05", "00:00:00:00"));
}

TEST_F(CountdownTimer, RedrawsOnceASecondAndStaysAtZero) {
    // The spare 500 ms are dropped, not rounded up, so the first text is 00:02.
    timer.SetTimer(TimeUtils::UnixNowMs() + 2500);
    Run(5);
    EXPECT_THAT(timer.shown, testing::ElementsAre("00:02", "00:01", "00:00"));
}

} // namespace
