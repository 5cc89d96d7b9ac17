#include <gtest/gtest.h>

#include "game/services/Localization.h"

using game::Localization;

namespace {

TEST(LocalizationFile, KeysTextsAndEscapes) {
    const auto t = Localization::Parse(
        "# heading without an equals sign\n"
        "score = Score\r\n"
        "  pause\t=\t Paused game  \n"
        "sum = a = b\n"
        "two = first\\nsecond\n"
        "slash = left\\\\nright\n"
        "= empty key\n"
        "\n");
    EXPECT_EQ(t.at("score"), "Score");
    EXPECT_EQ(t.at("pause"), "Paused game");
    EXPECT_EQ(t.at("sum"), "a = b");
    EXPECT_EQ(t.at("two"), "first\nsecond");
    EXPECT_EQ(t.at("slash"), "left\\\nright");
    EXPECT_EQ(t.at(""), "empty key");
    EXPECT_EQ(t.count("# heading without an equals sign"), 0u);
}

}  // namespace
