#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/platform/display.h"
#include "engine/render/frame.h"
#include "foundation/di/game_root.h"
#include "game_ui/hud/hud_window.h"
#include "launch.h"
#include "memory.h"
#include "support/emberfold_test.h"
#include "support/running.h"
#include "support/town_test.h"
#include "windows/framework/windows_manager.h"

namespace {

/// The journeys' window, in which the game is launched below.
const engine::Display::Options kWindow{.title = "Quorvane", .size = Vec2i(1600, 1600), .offscreen = true};
constexpr int kMaxLaunchFrames = 60 * 60;

void OpenEmptyWindow() {
    engine::Display display(kWindow);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    display.Present();
    glFinish();
}

/// A guest who has played before, so that a launch goes straight to their town.
class ReturningGuest : public Running<TownTest> {
public:
    ReturningGuest() { OpenDisplay(); }

    /// From the start of a run until the first frame that shows the HUD, each frame drawn as the main loop does.
    void LaunchToHud() {
        Launch();
        int frame = 0;
        do {
            if (++frame > kMaxLaunchFrames) throw std::runtime_error("The HUD did not come up");
            Step();
            engine::Frame::Draw();
        } while (!HudShown());
        frames += frame;
    }

    /// Over every launch.
    int frames = 0;

private:
    static bool HudShown() {
        return GameRoot::Exists() && GameRoot::Instance().Get<WindowsManager>()->Contains<HudWindow>();
    }
};

void EmptyWindow(benchmark::State& state) {
    for (auto _ : state) OpenEmptyWindow();
    state.counters["peak_mb"] = static_cast<double>(PeakOfProbe("window")) / 1024;
}

void LaunchToHud(benchmark::State& state) {
    ReturningGuest game;
    for (auto _ : state) {
        state.PauseTiming();
        game.StopEngine();
        state.ResumeTiming();
        game.LaunchToHud();
    }
    state.counters["frames"] = benchmark::Counter(game.frames, benchmark::Counter::kAvgIterations);
    state.counters["peak_mb"] = static_cast<double>(PeakOfProbe("launch")) / 1024;
}

/// Out of Emberfold into the region and back, once a trip, after one trip to warm up. With an argument of 1 each scene
/// is drawn once, so that what it keeps in the graphics driver counts too.
void Trips(benchmark::State& state) {
    Running<EmberfoldTest> game;
    game.StartEmberfold();
    const bool drawn = state.range() == 1;
    if (drawn) game.OpenDisplay();
    const auto trip = [&] {
        game.LeaveEmberfold();
        if (drawn) engine::Frame::Draw();
        game.EnterEmberfold();
        if (drawn) engine::Frame::Draw();
    };
    trip();

    // The test harness keeps a copy of every line of the log, which grows the heap by about this much.
    double logged = 0;
    engine::Object host;
    engine::Console::Written().Add(&host, [&](engine::LogLevel, std::string_view line) {
        constexpr size_t kShortText = 15;
        logged += static_cast<double>(sizeof(std::string) + (line.size() > kShortText ? line.size() + 1 : 0));
    });

    const int64_t heap = HeapInUseKb(), resident = ResidentKb();
    for (auto _ : state) trip();
    state.counters["heap_growth_kb"] = static_cast<double>(HeapInUseKb() - heap);
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - resident);
    state.counters["log_kb"] = logged / 1024;
}

BENCHMARK(EmptyWindow)->Iterations(20);
BENCHMARK(LaunchToHud)->Iterations(5);
BENCHMARK(Trips)->Arg(0)->Arg(1)->Iterations(20);

} // namespace

bool RunProbe(int argc, char** argv) {
    constexpr std::string_view kFlag = "--probe=";
    if (argc < 2 || !std::string_view(argv[1]).starts_with(kFlag)) return false;
    const std::string_view probe = std::string_view(argv[1]).substr(kFlag.size());
    if (probe == "window") {
        OpenEmptyWindow();
    } else if (probe == "launch") {
        ReturningGuest game;
        game.StopEngine();
        ResetPeak();
        game.LaunchToHud();
    } else {
        throw std::invalid_argument("No such probe: " + std::string(probe));
    }
    ReportPeak();
    return true;
}
