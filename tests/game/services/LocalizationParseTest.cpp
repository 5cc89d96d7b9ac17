// Reading language files: what a translator's editor may leave in them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/services/Localization.h"

using game::Localization;

namespace {

// Each row is parsed as a whole file of one line. The C++ literals double their backslashes: the
// "two" row holds a backslash and an n, which become a line break, while the "slash" row holds two
// backslashes and an n, which become one backslash and a plain n.
TEST(LocalizationFile, KeysTextsAndEscapes) {
    const struct {
        const char* line;
        const char* key;
        const char* text;
    } cases[] = {
        {"score = Score", "score", "Score"},
        {"  pause\t=\t Paused game  ", "pause", "Paused game"},  // blanks around go, blanks inside stay
        {"sum = a = b", "sum", "a = b"},                         // only the first "=" cuts
        {"crlf = Windows line\r", "crlf", "Windows line"},
        {"two = first\\nsecond", "two", "first\nsecond"},
        {"three = a\\nb\\nc", "three", "a\nb\nc"},
        {"slash = left\\\\nright", "slash", "left\\\nright"},  // a doubled backslash keeps one
        {"= empty key", "", "empty key"},
        {"Case = upper", "Case", "upper"},
        {"case = lower", "case", "lower"},
        {"blank =", "blank", ""},
    };
    for (const auto& c : cases) {
        const auto table = Localization::Parse(c.line);
        // Asserted before the lookup, so a missing key stops the test with the offending line
        // printed.
        ASSERT_EQ(table.count(c.key), 1u) << c.line;
        EXPECT_EQ(table.at(c.key), c.text) << c.line;
    }
}

TEST(LocalizationFile, LinesWithoutAnEqualsSignAreSkipped) {
    const auto table = Localization::Parse("# heading\n\njust words\r\n  \nkey = text");
    // Comparing the whole table shows that none of the four other lines left an entry, not even
    // one with an empty key.
    EXPECT_EQ(table, (Localization::Table{{"key", "text"}}));
}

TEST(LocalizationFile, CrlfFilesReadLikeLfFiles) {
    EXPECT_EQ(Localization::Parse("a = one\r\nb = two\r\n\r\n"), Localization::Parse("a = one\nb = two\n\n"));
}

TEST(LocalizationFile, ARepeatedKeyKeepsTheLaterTextAndSaysWhere) {
    // Capturing has to start before Parse, which logs while it reads.
    engine::log::Capture logs;
    const auto table = Localization::Parse("start = Play\nquit = Quit\nstart = Go", "en.txt");
    EXPECT_EQ(table.at("start"), "Go");
    EXPECT_TRUE(logs.Contains("en.txt:3: key 'start' already given on line 1"));
}

TEST(LocalizationFile, AByteOrderMarkIsNotPartOfTheFirstKey) {
    // A hex escape runs on for as long as hex digits follow. It ends here because "t" is not one;
    // a key starting with a to f would be swallowed into the last byte.
    const auto table = Localization::Parse("\xEF\xBB\xBFtitle = Hello");
    EXPECT_EQ(table.count("title"), 1u);
}

TEST(LocalizationFile, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    engine::log::Capture logs;
    // A Latin-1 "ñ", a lone continuation byte, and a cut-off three-byte sequence.
    const auto table = Localization::Parse("ok = Espa\xC3\xB1ol\nbad = Espa\xF1ol \x80 \xE2\x82", "es.txt");
    EXPECT_EQ(table.at("ok"), "Espa\xC3\xB1ol");
    // EF BF BD is the UTF-8 form of U+FFFD. The bad line yields four: one for F1, one for 80, and
    // one for each of the two bytes of the cut-off sequence.
    EXPECT_EQ(table.at("bad"), "Espa\xEF\xBF\xBDol \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(logs.Contains("es.txt:2: bytes that are not UTF-8"));
    EXPECT_FALSE(logs.Contains("es.txt:1:"));
}

}  // namespace
