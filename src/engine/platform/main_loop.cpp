/*
 * Drives the game frame by frame: events, one step of the runtime, drawing, presenting, then a
 * sleep if a target rate is set. A request to quit takes effect once the current frame is
 * complete.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "engine/render/frame.h"
#include "engine/scene/stage.h"

namespace engine {

void RunMainLoop(Display& display, Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;

    const AudioDevice speakers;

    // SIGINT and SIGTERM arrive through the display as a request to quit.
    for (auto previous = Clock::now(); !Application::IsQuitting();) {
        const auto start = Clock::now();
        display.PumpEvents();
        // The exchange yields the last frame's start and stores this one's, so a step is given the
        // full time between starts, sleep included.
        runtime.Step(std::chrono::duration<double>(start - std::exchange(previous, start)).count());
        Frame::Draw();
        display.Present();

        if (const int rate = Application::TargetFrameRate(); rate > 0) {
            // Counting from the frame's start absorbs the work done: at 50 frames a second, 12 ms
            // of work leaves 8 ms of sleep, and an overrun leaves none.
            std::this_thread::sleep_until(start + Clock::duration(1s) / rate);
        }
    }
    Stage::Current().NotifyQuit();
}

} // namespace engine
