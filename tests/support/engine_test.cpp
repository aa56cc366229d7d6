#include "support/engine_test.h"

#include "engine/core/files.h"
#include "engine/render/frame.h"
#include "engine/scene/stage.h"

EngineTest::EngineTest() {
    _runtime.emplace();
}

EngineTest::~EngineTest() {
    StopEngine();
}

void EngineTest::Step(int frames) {
    Run(frames * frameSeconds);
}

void EngineTest::Run(double seconds, double frame) {
    for (int frames = CeilToInt(seconds / frame - 1e-6); frames > 0; --frames) {
        BeforeFrame();
        _runtime.value().Step(frame);
    }
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= timeoutSeconds) return false;
        Step();
    }
    return true;
}

void EngineTest::RestartEngine() {
    StopEngine();
    // Another seed, or the new run would repeat the old one's draws.
    _runtime.emplace(static_cast<uint64_t>(wallClock.UnixMs()));
}

void EngineTest::StopEngine() {
    if (_runtime) engine::Stage::Current().NotifyQuit();
    _runtime.reset();
}

void EngineTest::OpenDisplay() {
    // An off-screen surface cannot be resized, so it is as large as any test's screen.
    if (!_display) _display.emplace(engine::Display::Options{.size = Vec2i(1600, 1600), .offscreen = true});
}

void EngineTest::Screenshot(std::string_view name) {
    OpenDisplay();
    engine::Frame::Capture().SavePng(engine::ProgramFolder().parent_path() / "shots" / (std::string(name) + ".png"));
}
