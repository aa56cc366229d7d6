/*
 * Sends messages through the logger and compares what a registered listener receives with what the
 * console log shows, then checks how objects are named by their path in the scene.
 */
#include "foundation/log/log.h"

#include "support/engine_test.h"

namespace {

using namespace Plugins::SDK::Logger;

class Logger : public EngineTest {};

struct Writer {
    LOG_TAG("Town.Hall+Clerk");
};

struct Page : Object, ILogsListener {
    std::vector<std::string> lines;
    void Log(engine::LogLevel, std::string_view line) override { lines.emplace_back(line); }
};

TEST_F(Logger, OnlyTheConsoleShortensAndOnlyAboveTheLimit) {
    Page page;
    LogListenersProvider::AddListener(page);
    // Adding the same listener again has no effect: three messages give three lines, and one
    // removal is enough.
    LogListenersProvider::AddListener(page);
    // 3909 seconds are 1 hour, 5 minutes and 9 seconds, the 01:05:09 expected below.
    wallClock.Shift(3909);

    Log<Writer>::Info("x");
    Log<Writer>::Warn(std::string(2000, 'a'));
    Log<Writer>::Warn(std::string(2001, 'b'));
    LogListenersProvider::RemoveListener(page);
    // Page declares no tag, so its type name stands in for one.
    Log<Page>::Error(std::runtime_error("broken"));

    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_THAT(page.lines[0], testing::StartsWith("[01:05:09][Town.Hall+Clerk] x \n at log_test.cpp:"));
    EXPECT_THAT(page.lines[2], testing::HasSubstr(std::string(2001, 'b')));
    EXPECT_EQ(log.Count(std::string(2000, 'a')), 1);
    // At 2000 characters a message is printed whole. One more, and the console gets the first 80
    // and the length, while the listener still gets everything.
    EXPECT_EQ(log.Count("] " + std::string(80, 'b') + " ... Length: 2001 \n"), 1);
    EXPECT_EQ(log.TakeErrors("[Page] broken"), 1);
}

TEST_F(Logger, NamesAnObjectFromItselfUpwards) {
    auto& label = SceneObject::Create("Canvas").AddChild("Panel").AddChild("Label").Add<Component>();
    EXPECT_EQ(LogExtentions::GetHierarchyName(label), "Label.Panel.Canvas");
    EXPECT_EQ(LogExtentions::GetHierarchyName(nullptr), "Null object");
}

} // namespace
