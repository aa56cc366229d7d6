/*
 * Cleaning repeats until stable: dropping ~ from "a ~ b" leaves two spaces to merge, and dropping
 * # can expose a word to mask.
 */
#include "game_ui/profile/name_field.h"

#include <gtest/gtest.h>

TEST(PlayerName, IsCleanedUntilNothingMoreChanges) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ann-Marie O'Neil!", "Ann-Marie O'Neil!"}, {"<b>Zoë</b>", "bZob"},
        {"far         apart", "far apart"},         {"a ~ b", "a b"},
        {"ShIt and sh1t", "**** and ****"},         {"s#hit", "****"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(NameField::Clean(typed), kept);
}
