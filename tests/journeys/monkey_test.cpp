/*
 * Plays the game at random, from the town and from Emberfold, to see that it keeps offering
 * something to do. Play repeats Act, which rolls for one kind of action at a time, and regularly
 * waits for a control or a tutorial hand. The rolls come from one seeded generator, so the seed
 * fixes them.
 */
#include <cstdlib>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "minigame/ui/tutorials/overlays/hand.h"
#include "support/town_test.h"

namespace {

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? engine::ParseNumber<int>(text).value() : fallback;
}

/// Plays at random. QUORVANE_MONKEY_SEED and QUORVANE_MONKEY_STEPS choose another or a longer run.
class JourneyMonkey : public TownTest {
public:
    JourneyMonkey() {
        // What the game reports when a player backs out, asks twice, or asks for what the server refuses.
        for (const char* expected : {"UserCancelled", "OnRewardedVideoShowFailed", "Already contains", "Code: ERR_",
                                     "Game already disabled"}) {
            log.Allow(expected);
        }
        Grant(CurrencyType::gold, 20'000);
        Grant(CurrencyType::diamond, 2000);
    }

    void Play() {
        for (int step = 0, steps = Setting("QUORVANE_MONKEY_STEPS", 400); step < steps; ++step) {
            Act();
            // Checked on steps 0, 20, 40 and so on, 20 times in 400 steps. A game stuck with
            // nothing to tap is caught here.
            if (step % 20 == 0)
                WaitUntil("something to tap", [this] { return Hand() || !ReachableControls().empty(); }, 120);
        }
    }

private:
    Vec2 Anywhere() { return engine::Screen::Size() * Vec2(_random.Value(), _random.Value()); }
    Vec2 MidScreen() { return engine::Screen::Size() * 0.3f + Anywhere() * 0.4f; }

    void Act() {
        // The limits add up: of 1000 rolls about 560 use a control, the next 200 tap mid-screen,
        // and only the last 3 relaunch, about once in 400 steps.
        const int roll = _random.Range(0, 1000);
        if (roll < 560) return UseAControl();
        if (roll < 760) return TapAt(MidScreen());
        if (roll < 800) return TapAt(Anywhere());
        if (roll < 920) return Drag(MidScreen(), Anywhere(), 0.15);
        if (roll < 940) return Pinch(_random.Range(0.5f, 2.0f), _random.Range(-60.0f, 60.0f));
        if (roll < 970) return Run(_random.Range(0.5f, 3.0f));
        if (roll < 985) return wallClock.Shift(_random.Range(1, 4000));
        if (roll < 997) return LookAway();
        Launch();
    }

    void UseAControl() {
        const auto controls = ReachableControls();
        if (controls.empty()) return Hand() ? FollowTheHand() : Run(0.5);
        // Left to chance, a window with twenty buttons would hardly ever be closed.
        const auto close =
            std::ranges::find(controls, "Close", [](const auto& each) { return each.first->Node().Name(); });
        // With twenty buttons, Close comes up about 19% of the time: 0.15 outright plus a
        // twentieth of the other 0.85.
        const auto [control, point] =
            close != controls.end() && _random.Value() < 0.15f ? *close : _random.Pick(controls);
        // Asked before the tap, which may close the window that holds the field.
        const bool field = static_cast<bool>(control.As<ui::InputField>());
        TapAt(point);
        if (field) engine::InputFeed::Text(_random.Pick(kTyped));
    }

    /// A tutorial's spotlight on the board leaves no control within reach.
    static Ref<Emberfold::HandWindow> Hand() { return Emberfold::UI::Window::Get<Emberfold::HandWindow>(); }

    void FollowTheHand() {
        const Vec2 from = Hand()->From()->Position(), to = Hand()->To()->Position();
        return from == to ? TapAt(from) : Drag(from, to);
    }

    void LookAway() {
        engine::Application::SetFocused(false);
        // Lets the game run a step without focus; otherwise the loss would be undone before it was
        // seen.
        Step();
        wallClock.Shift(_random.Range(1, 600));
        engine::Application::SetFocused(true);
    }

    static constexpr std::array kTyped{"ann@example.com", "123456", "<b>{0}", "Ñandú 🐉", " "};
    // GoogleTest builds a new fixture for each test, so both start from the same seed.
    Random _random{static_cast<uint64_t>(Setting("QUORVANE_MONKEY_SEED", 1))};
};

TEST_F(JourneyMonkey, FromTheTown) {
    Play();
}

TEST_F(JourneyMonkey, FromEmberfold) {
    Tap("ui_hud_emberfold");
    Play();
}

} // namespace
