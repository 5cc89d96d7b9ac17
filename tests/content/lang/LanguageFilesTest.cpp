// The shipped language files, and what happens when one is missing or damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/lang/LanguageFiles.h"
#include "content/lang/Tr.h"
#include "content/ui/Fonts.h"
#include "engine/core/Log.h"
#include "engine/render/text/Font.h"
#include "game/frontend/Worlds.h"

using game::Localization;

namespace {

// Returning a set makes the comparison independent of the order of the entries.
std::set<std::string> KeysOf(const Localization::Table& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table) keys.insert(key);
    return keys;
}

TEST(LanguageFiles, EnglishThenSpanishWithTheSameKeysAndNoEmptyText) {
    engine::log::Capture logs;
    const auto files = content::LanguageFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "en.txt");
    EXPECT_EQ(files[1].name, "es.txt");
    const auto english = Localization::Parse(files[0].text, files[0].name);
    const auto spanish = Localization::Parse(files[1].text, files[1].name);
    EXPECT_EQ(KeysOf(english), KeysOf(spanish));
    for (const auto& table : {english, spanish})
        for (const auto& [key, text] : table) EXPECT_FALSE(text.empty()) << key;
    // front() is reached only when the check fails, which means there is a line to show;
    // GoogleTest skips the streamed message otherwise.
    EXPECT_TRUE(logs.lines().empty()) << "the shipped files read without a remark: " << logs.lines().front();
}

TEST(LanguageFiles, HoldEveryKeyTheGameAsksFor) {
    // Spellings such as 'getcoinsmessaje' are looked up as they stand, so a change here needs the
    // same change in both language files.
    std::vector<std::string> asked = {
        "start",       "continue",        "takeoff",        "needcoins",        "notenoughmoney", "getcoins",
        "nedenergy",   "notenoughenergy", "getenergy",      "gotcoin",          "obtainedCoins",  "obtainedEnergy",
        "getcoin",     "getcoinsmessaje", "getenergytitle", "getenergymessaje", "disparo",        "escudo",
        "laser",       "ayudante",        "gameover",       "levelup",          "pause",          "music",
        "sound",       "score",           "Score",          "revivir",          "warning",        "rateTitle",
        "rateContext", "rateYes",         "rateLater",      "rateNo",           "practicedone",
    };
    for (std::string_view world : game::worlds::kNameKeys) asked.emplace_back(world);
    // Title keys are computed from the level index, 0 to kLevelCount - 1, so raising the count
    // asks for more titles.
    for (int level = 0; level < game::worlds::kLevelCount; ++level) asked.push_back(game::worlds::LevelTitleKey(level));
    for (const auto& file : content::LanguageFiles()) {
        const auto table = Localization::Parse(file.text, file.name);
        // A check that carries on after a failure, so one run names every lacking key in both
        // files.
        for (const auto& key : asked) EXPECT_EQ(table.count(key), 1u) << file.name << " lacks '" << key << "'";
    }
}

TEST(LanguageFiles, AMissingOrDamagedFileGivesWayToTheBuiltInTexts) {
    const auto dir = std::filesystem::temp_directory_path() / "nv-lang-test";
    std::filesystem::create_directories(dir);
    // The temporary stream closes the file at the end of this statement, before LanguageFiles
    // reads it.
    std::ofstream(dir / "en.txt", std::ios::binary) << "\xFF\xFEs\0t\0a\0r\0t\0";  // UTF-16, as some editors save
    // A leftover from an interrupted run would be read as a real file; remove does nothing if
    // there is none.
    std::filesystem::remove(dir / "es.txt");
    engine::log::Capture logs;
    const auto files = content::LanguageFiles(dir.string());
    ASSERT_EQ(files.size(), 2u);
    // Each file falls back on its own and keeps its position, so index i means the same language
    // in both lists.
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(files[i].text, content::BuiltInLanguages()[i].text);
    EXPECT_TRUE(logs.Contains("en.txt is UTF-16, not UTF-8; using the texts built into the game"));
    EXPECT_TRUE(logs.Contains("es.txt cannot be read; using the texts built into the game"));
    std::filesystem::remove_all(dir);
}

TEST(LanguageFiles, ScreensBuiltWithoutLocalizationUseTheBuiltInEnglish) {
    EXPECT_EQ(content::Tr("start"), "Play");
    // An unknown key comes back as its own text.
    EXPECT_EQ(content::Tr("no-such-key"), "no-such-key");
}

TEST(LanguageFiles, EveryTextHasItsGlyphsInBothTypefaces) {
    engine::log::Capture logs;
    content::ui::UseGameFonts();
    // Stops here, because without the fonts the loop below could fail once for each text, typeface
    // and weight.
    ASSERT_FALSE(logs.Contains("missing")) << "scripts/install-deps installs the font packages";
    // Four checks per text: two typefaces, each in regular and bold.
    for (const auto& file : content::LanguageFiles())
        for (const auto& [key, text] : Localization::Parse(file.text, file.name))
            for (auto face : {engine::FontFace::Text, engine::FontFace::Display})
                for (bool bold : {false, true})
                    EXPECT_TRUE(engine::Font::Get(40, bold, face).Covers(text)) << file.name << " " << key;
}

}  // namespace
