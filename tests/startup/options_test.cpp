/*
 * Checks that Options::Parse puts each option into its field, and that a mistake throws an
 * Options::Error whose text says what was wrong.
 */
#include "startup/options.h"

#include <gmock/gmock.h>

namespace {

using Arguments = std::vector<std::string_view>;

TEST(CommandLine, EveryOptionIsRead) {
    const Options options = Options::Parse(Arguments{"--size", "540x1200", "--debug-menu", "--data-dir", "my saves",
                                                     "--server", "wss://example.invalid/"});
    EXPECT_EQ(options.size, Vec2i(540, 1200));
    EXPECT_EQ(options.dataFolder, "my saves");
    EXPECT_EQ(options.server, "wss://example.invalid/");
    EXPECT_TRUE(options.debugMenu);
    // What the command line leaves out stays off.
    EXPECT_FALSE(options.help || options.version || options.scene);
}

TEST(CommandLine, AMistakeIsNamed) {
    // Asking for help does not hide a mistake beside it. The bad sizes lack a height, have a third
    // number, have a negative height, or have a width of 99999999999, which is beyond a 32-bit
    // int; they share one message.
    const std::pair<Arguments, const char*> cases[] = {
        {{"--fast"}, "no option --fast"},
        {{"--help", "--data-dir"}, "--data-dir needs a value"},
        {{"--server", "http://example.invalid/"}, "ws://"},
        {{"--scene", "attic"}, "no scene attic"},
        {{"--size", "540"}, "--size takes"},
        {{"--size", "540x1200x3"}, "--size takes"},
        {{"--size", "540x-1"}, "--size takes"},
        {{"--size", "99999999999x1200"}, "--size takes"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_THAT([&] { Options::Parse(arguments); },
                    testing::ThrowsMessage<Options::Error>(testing::HasSubstr(message)));
    }
}

} // namespace
