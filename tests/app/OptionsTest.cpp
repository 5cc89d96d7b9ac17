// The command line: what it takes, and what it says when it refuses something.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/Options.h"

namespace {

// What one run of the parser left behind. An empty exit means the program goes on with the
// options; a value means it ends at once with that code, 0 after help and another number after a
// refusal.
struct Parsed {
    std::optional<int> exit;
    app::Options options;
    std::string info, errors;
};

// Parses the words as the program would, with three levels to start at.
Parsed Parse(std::vector<std::string> words, int levels = 3) {
    // The first word stands where the program's own name stands in argv, so the tests list only
    // what follows it.
    words.insert(words.begin(), "nebula-vanguard");
    // These pointers lead into the strings of words, so words must not grow or change once they
    // are taken. It is a copy of the caller's list, which gives the parser characters it may write
    // to.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    Parsed p;
    std::ostringstream info, errors;
    p.exit = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), p.options, levels, info, errors);
    p.info = info.str();
    p.errors = errors.str();
    return p;
}

// Each case is one command line that must be refused, with the first line of its complaint word
// for word. The number of levels belongs to the case because the allowed range is built from it:
// 13 is refused against 12 levels, and with no levels even 1 is refused, with a message of its
// own.
TEST(Options, RefusedValuesSayWhatIsAllowed) {
    struct Case {
        std::vector<std::string> words;
        int levels;
        std::string message;
    };
    // Some values sit just past an edge: 18446744073709551616 is 2 to the 64th, one more than a
    // 64-bit seed holds, and 1e400 is beyond the largest double. Others are numbers in the wrong
    // form, such as 2.5 for a level or 1e3 for a seed.
    const Case cases[] = {
        {{"--level", "0"}, 3, "--level: a whole number from 1 to 3"},
        {{"--level", "-1"}, 3, "--level: a whole number from 1 to 3"},
        {{"--level", "abc"}, 3, "--level: a whole number from 1 to 3"},
        {{"--level", "4"}, 3, "--level: a whole number from 1 to 3"},
        {{"--level", "2.5"}, 3, "--level: a whole number from 1 to 3"},
        {{"--level", "13"}, 12, "--level: a whole number from 1 to 12"},
        {{"--level", "1"}, 0, "--level: none: no level file was found"},
        {{"--seed", "-5"}, 3, "--seed: a whole number, 0 or more"},
        {{"--seed", "18446744073709551616"}, 3, "--seed: a whole number, 0 or more"},
        {{"--seed", "1e3"}, 3, "--seed: a whole number, 0 or more"},
        {{"--lang", "fr"}, 3, "--lang: fr not in {en,es}"},
        {{"--lang", "ES"}, 3, "--lang: ES not in {en,es}"},
        {{"--soak", "-1"}, 3, "--soak: a number of seconds above 0"},
        {{"--soak", "0"}, 3, "--soak: a number of seconds above 0"},
        {{"--soak", "1e400"}, 3, "--soak: a number of seconds above 0"},
        {{"--power", "5"}, 3, "--power: a whole number from 1 to 4"},
        {{"--level", "2", "--wave", "2", "--boss"}, 3, "--wave: and --boss: one or the other"},
    };
    for (const Case& c : cases) {
        // Reading words[1] needs at least two words in each case; a lone option belongs in the
        // list of the gallery test below, which does not index its words.
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        const Parsed p = Parse(c.words, c.levels);
        // An empty exit becomes 0 here, so a command line that was accepted fails just as one that
        // ended with success would.
        EXPECT_NE(p.exit.value_or(0), 0);
        // Only the first line is compared, so the parser may add more below it. Without a line
        // break find gives npos, and substr then takes the whole text.
        EXPECT_EQ(p.errors.substr(0, p.errors.find('\n')), c.message);
    }
}

// The accepted side of the edges refused above: 1 and 3 of three levels, and seeds from 0 to 2 to
// the 64th less one.
TEST(Options, TakesTheWholeRangeOfLevelsAndSeeds) {
    EXPECT_EQ(Parse({"--level", "1"}).options.level, 1);
    EXPECT_EQ(Parse({"--level", "3"}).options.level, 3);
    EXPECT_EQ(Parse({"--seed", "0"}).options.seed, 0u);
    EXPECT_EQ(Parse({"--seed", "18446744073709551615"}).options.seed, UINT64_MAX);
    const Parsed p = Parse({"--no-vsync", "--fixed-step"});
    // This asks whether there is an exit code, not whether it is zero: an exit of 0 would fail
    // here too, since the program would stop instead of playing.
    EXPECT_FALSE(p.exit);
    EXPECT_FALSE(p.options.vsync);
    EXPECT_TRUE(p.options.fixedStep);
    EXPECT_TRUE(Parse({}).options.vsync);
    EXPECT_FALSE(Parse({}).options.fixedStep);
}

TEST(Options, TheLanguageIsGivenOrTheSystems) {
    EXPECT_EQ(Parse({"--lang", "es"}).options.lang, "es");
    EXPECT_EQ(Parse({"--lang", "en"}).options.lang, "en");
    EXPECT_EQ(Parse({}).options.lang, "") << "empty: the system's";
}

// The gallery starts a level somewhere in it; they make sense only with a level.
TEST(Options, GalleryStartsNeedALevelAndOneWayIn) {
    const Parsed wave = Parse({"--level", "2", "--wave", "3"});
    EXPECT_FALSE(wave.exit);
    EXPECT_EQ(wave.options.wave, 3);
    const Parsed boss = Parse({"--level", "3", "--boss", "--bot"});
    EXPECT_FALSE(boss.exit);
    EXPECT_TRUE(boss.options.boss);
    EXPECT_TRUE(boss.options.bot);
    EXPECT_TRUE(Parse({"--level", "3", "--boss", "--practice"}).options.practice);
    // The message is looked for anywhere in the errors, unlike the exact first line above. That
    // lets the last case stop at "from 1" without fixing what follows it.
    const struct {
        std::vector<std::string> words;
        std::string message;
    } refused[] = {
        {{"--wave", "2"}, "--wave: needs --level N"},
        {{"--boss"}, "--boss: needs --level N"},
        {{"--practice"}, "--practice: needs --level N"},
        {{"--level", "1", "--wave", "0"}, "--wave: a whole number from 1"},
    };
    for (const auto& r : refused) {
        const Parsed p = Parse(r.words);
        EXPECT_NE(p.exit.value_or(0), 0) << r.message;
        EXPECT_NE(p.errors.find(r.message), std::string::npos) << p.errors;
    }
}

TEST(Options, HelpNamesEachOptionPlainly) {
    const Parsed p = Parse({"--help"});
    // An empty optional does not equal 0, so this fails both when help is refused and when the
    // program would go on after it.
    EXPECT_EQ(p.exit, 0);
    // The blank after the name matters: it shows that nothing of the parser's notation is attached
    // to the option.
    EXPECT_NE(p.info.find("--no-vsync "), std::string::npos) << p.info;
    // The values each takes are in its words, not in the parser's notation beside it.
    for (const char* notation : {"{false}", "TEXT:", "INT:", "FLOAT:", "Excludes"})
        EXPECT_EQ(p.info.find(notation), std::string::npos) << notation << " in\n" << p.info;
    EXPECT_NE(p.info.find("--level N"), std::string::npos) << p.info;
    for (const char* gallery : {"--wave K", "--boss", "--bot"})
        EXPECT_NE(p.info.find(gallery), std::string::npos) << gallery;
    EXPECT_NE(p.info.find("(a whole number from 1 to 3)"), std::string::npos) << p.info;
}

}  // namespace

namespace {

// ParseLevelList reports a refusal as an empty list, so no accepted text may yield one. The option
// itself is then tried through the whole parser.
TEST(Options, LabLevelListsReadAsRangesOrAreRefused) {
    struct Case {
        std::string text;
        std::vector<int> levels;  // empty: refused
    };
    // The result is in rising order without repeats: 12,1-2,2 gives 1, 2, 12. A range must run
    // upwards and stay within 1 to 12, and blanks or empty items refuse the whole text.
    const Case cases[] = {
        {"3", {3}},
        {"1-3,12", {1, 2, 3, 12}},
        {"12,1-2,2", {1, 2, 12}},
        {"12", {12}},
        {"13", {}},
        {"0-2", {}},
        {"3-1", {}},
        {"1-", {}},
        {"a", {}},
        {"1,,2", {}},
        {"1 - 2", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(app::ParseLevelList(c.text, 12), c.levels);
    }
    // Parse offers three levels, so 4 is out of range here although the direct calls above allow
    // up to 12.
    const Parsed refused = Parse({"--lab", "/tmp/x", "--lab-levels", "4"});
    EXPECT_NE(refused.exit.value_or(0), 0);
    EXPECT_NE(refused.errors.find("--lab-levels"), std::string::npos) << refused.errors;
}

// Neither headless nor a log level is given in the first command line, so both values come from
// --lab alone. A log level that is given wins over the lab's own, and an empty directory name is
// refused.
TEST(Options, TheLabRunsHeadlessAndQuietUnlessToldOtherwise) {
    const Parsed lab = Parse({"--lab", "/tmp/x", "--lab-levels", "1-2", "--jobs", "2"});
    EXPECT_FALSE(lab.exit);
    EXPECT_TRUE(lab.options.headless);
    EXPECT_EQ(lab.options.logLevel, "warn");
    EXPECT_EQ(lab.options.labLevels, (std::vector<int>{1, 2}));
    EXPECT_EQ(lab.options.jobs, 2);
    EXPECT_EQ(Parse({"--lab", "/tmp/x", "--log-level", "info"}).options.logLevel, "info");
    EXPECT_NE(Parse({"--lab", ""}).exit.value_or(0), 0);
}

}  // namespace
