/*
 * Holds the program's state and its wishes for the main loop in one global record; most setters
 * only store a value, while a change of focus is passed on to the stage.
 */
#include "engine/platform/application.h"

#include "engine/core/global.h"
#include "engine/scene/stage.h"

namespace engine::Application {
namespace {

struct Wishes {
    bool focused = true;
    bool quitting = false;
    int frameRate = 60;
    int vSyncCount = 0;
};

} // namespace

std::string Version() {
    return QUORVANE_VERSION;
}

std::string Identifier() {
    return "invalid.example.quorvane";
}

bool IsFocused() {
    return Global<Wishes>().focused;
}

void SetFocused(bool focused) {
    // The new value is stored before anyone is told, so listeners already see it in IsFocused.
    // Repeating the current value tells nobody.
    if (std::exchange(Global<Wishes>().focused, focused) == focused) return;
    Stage::Current().NotifyFocus(focused);
    Stage::Current().NotifyPause(!focused);
}

void Quit() {
    Global<Wishes>().quitting = true;
}

bool IsQuitting() {
    return Global<Wishes>().quitting;
}

int TargetFrameRate() {
    return Global<Wishes>().frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Global<Wishes>().frameRate = framesPerSecond;
}

int VSyncCount() {
    return Global<Wishes>().vSyncCount;
}

void SetVSyncCount(int count) {
    Global<Wishes>().vSyncCount = count;
}

} // namespace engine::Application
