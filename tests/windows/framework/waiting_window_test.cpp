/*
 * Runs the waiting window over an operation that fails after a delay and one that fails on being
 * called. Either way the window must be gone and the exception must come out of the awaited task.
 */
#include "windows/framework/dialogs/waiting_window.h"

#include "foundation/di/container.h"
#include "support/screen_test.h"
#include "windows/framework/window_root.h"
#include "windows/framework/windows_manager.h"

namespace {

Task<> FailLater() {
    co_await Delay(1000);
    throw std::runtime_error("broken");
}

// There is no co_await here, so this is a plain function: it throws before a Task exists.
Task<> FailAtOnce() {
    throw std::runtime_error("broken");
}

using WaitingOverlay = ScreenTest;

TEST_F(WaitingOverlay, ClosesAndPassesAFailureOn) {
    SceneObjectDIContainer container;
    WindowsManager windows(WindowRoot::DefaultTemplate(), WindowsPathes(), container);
    for (const auto operation : {FailLater, FailAtOnce}) {
        // This call stands outside the check, so Init must catch even an immediate throw and keep
        // it in the task it returns.
        const Task<> waited = windows.Spawn<WaitingWindow>()->Init(operation);
        EXPECT_THAT([&] { Await(waited); }, testing::ThrowsMessage<std::runtime_error>("broken"));
        EXPECT_FALSE(windows.Contains<WaitingWindow>());
    }
}

} // namespace
