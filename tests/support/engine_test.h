#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/platform/display.h"
#include "engine/prelude.h"
#include "engine/scene/runtime.h"
#include "support/log_watch.h"

/// A running engine on the test clock, with no window until a picture is asked for.
class EngineTest : public testing::Test {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// 2026-01-05 12:00 universal time.
    static constexpr int64_t kStartUnixMs = 1'767'614'400'000;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    /// One frame of the game without whatever runs beside it.
    void StepAlone() { _runtime.value().Step(frameSeconds); }
    /// Runs frames of the given length until this much time has passed.
    void Run(double seconds, double frame);
    void Run(double seconds) { Run(seconds, frameSeconds); }
    /// False if the condition has not come true within this much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

    /// Runs frames until the task has ended; throws if it fails or takes too long.
    template <class T>
    T Await(Task<T> task, double timeoutSeconds = 60) {
        static_cast<void>(RunUntil([&] { return task.IsDone(); }, timeoutSeconds));
        return task.Result();
    }

    /// Ends the run as quitting does and begins a fresh one. The wall clock and the log carry on.
    void RestartEngine();
    /// Ends the run early, for a fixture whose own members must outlive it.
    void StopEngine();
    /// Ends the run without a word to the game, as the system's kill does. The end of a run still lets the stores
    /// write what they hold, so a caller that needs the folders as the kill found them puts them back itself.
    void Kill() { _runtime.reset(); }

    /// Makes drawing possible; a screenshot does so itself.
    void OpenDisplay();
    /// Draws the screen into shots/<name>.png in the build folder.
    void Screenshot(std::string_view name);

    LogWatch log;
    engine::ManualWallClock wallClock{kStartUnixMs};
    /// Of every frame that the test runs without naming another length, waits and touches included.
    double frameSeconds = kFrameSeconds;

protected:
    /// For fixtures that keep something running beside the game, such as a server.
    virtual void BeforeFrame() {}

private:
    std::optional<engine::Display> _display;
    std::optional<engine::Runtime> _runtime;
};
