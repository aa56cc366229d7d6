/*
 * Starts the game as a child process and judges it by its exit status and its output. A start that
 * fails has to print one line and end with a status above 0, and a signal has to end a running
 * game with status 0.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/files.h"
#include "support/child_process.h"

namespace {

using testing::AllOf, testing::HasSubstr, testing::Not, testing::StartsWith;

/// The game as a player starts it, but drawing nowhere.
class GameProgram : public testing::Test {
public:
    ChildProcess Start(std::vector<std::string> arguments = {}, const std::string& video = "offscreen") const {
        // The common arguments go in front, so a test can name an option again after them. The
        // case with /dev/null/saves relies on the later --data-dir winning.
        arguments.insert(arguments.begin(), {"--size", "200x400", "--data-dir", folder.Path()});
        return {"quorvane", arguments, {"SDL_VIDEODRIVER=" + video, "ALSOFT_DRIVERS=null"}};
    }

    static void ExpectRefusal(ChildProcess game, int status, std::string_view reason) {
        // Waits for the end first, so that the output is complete when its lines are counted.
        EXPECT_EQ(game.Wait(), status) << reason;
        const std::string output = game.Output();
        EXPECT_THAT(output, AllOf(StartsWith("quorvane: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    TempFolder folder;
};

TEST_F(GameProgram, WhatPreventsAStartIsSaidInOneSentence) {
    // Status 2 is for a mistake on the command line, and 1 for surroundings that do not allow a
    // start.
    ExpectRefusal(Start({"--fast"}), 2, "no option --fast");
    ExpectRefusal(Start({"--assets", folder.Path() / "nowhere"}), 1, "no assets folder");
    ExpectRefusal(Start({"--assets", folder.Path()}), 1, "assets are not in");
    // /dev/null is not a folder, so none can be made beneath it.
    ExpectRefusal(Start({"--data-dir", "/dev/null/saves"}), 1, "Cannot use /dev/null/saves");
    ExpectRefusal(Start({}, "dummy"), 1, "OpenGL ES 3.0");
}

TEST_F(GameProgram, AFolderServesOneGameAtATimeAndASignalEndsItInGoodOrder) {
    // Counts the runs on one folder: 0 for the first signal and 1 for the second. The refused
    // start in between must not raise it.
    int session = 0;
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = Start();
        ASSERT_TRUE(game.WaitForOutput("Bootstrap_finish")) << game.Output();
        ExpectRefusal(Start(), 1, "already running");

        game.Send(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        EXPECT_THAT(game.Output(), HasSubstr("sessionNumber : " + std::to_string(session++)));
        // The id stored in the folder must not show up in the output.
        EXPECT_THAT(game.Output(), Not(HasSubstr(engine::ReadFile(folder.Path() / "device-id"))));
    }
}

} // namespace
