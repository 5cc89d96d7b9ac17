// The localization service: the language it picks and what it answers.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/runtime/Runtime.h"
#include "game/services/Localization.h"

using game::LanguageFile;
using game::Localization;

namespace {

const LanguageFile kEnglish{"en.txt", "start = Play\nquit = Quit"};
const LanguageFile kSpanish{"es.txt", "start = Jugar"};

// Start() brings up a service with the given files under a given system language. Its texts can be
// read straight away, with no frame run, because the language is chosen on activation.
class LocalizationService : public ::testing::Test {
protected:
    engine::Runtime rt;

    Localization& Start(std::vector<LanguageFile> files, const char* systemLanguage) {
        engine::OverrideSystemLanguage(systemLanguage);
        engine::GameObject& go = engine::CreateObject("Localization");
        // Kept inactive while it is set up, so that the component first wakes with its language
        // list and the overridden system language in place.
        go.SetActive(false);
        auto& l10n = go.AddComponent<Localization>();
        l10n.languages = std::move(files);
        go.SetActive(true);
        return l10n;
    }
    void TearDown() override {
        // The override and Instance are both global, so either one left set would carry over into
        // the next test.
        engine::OverrideSystemLanguage("");
        Localization::Instance.reset();
    }
};

TEST_F(LocalizationService, FollowsTheSystemLanguage) {
    // "fr" has no file in the list and gets the English text.
    const std::pair<const char*, const char*> cases[] = {{"es", "Jugar"}, {"en", "Play"}, {"fr", "Play"}};
    for (auto [system, text] : cases) {
        Localization& l10n = Start({kEnglish, kSpanish}, system);
        EXPECT_EQ(l10n.GetString("start"), text) << system;
        // Without this the next pass would start a second copy, which gives way to the first, and
        // the reference returned by Start() would be to an object that has gone.
        engine::DestroyImmediate(l10n.gameObject());
    }
}

TEST_F(LocalizationService, SpanishWithoutASpanishFileShowsTheDefaultTexts) {
    EXPECT_EQ(Start({kEnglish}, "es").GetString("start"), "Play");
}

TEST_F(LocalizationService, AMissingKeyShowsTheKeyAndIsLoggedOnce) {
    Localization& l10n = Start({kEnglish, kSpanish}, "es");
    engine::log::Capture logs;
    // A missing key does not fall back to another language: English has "Quit", yet the key itself
    // is shown.
    EXPECT_EQ(l10n.GetString("quit"), "quit") << "the Spanish file has no 'quit'";
    EXPECT_EQ(l10n.GetString("quit"), "quit");
    const auto lines = logs.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no text for key 'quit'") != std::string::npos; }),
              1);
}

TEST_F(LocalizationService, ASecondCopyGoesAndTheFirstChoosesAgain) {
    Localization& first = Start({kEnglish, kSpanish}, "en");
    int raised = 0;
    first.Subscribe([&] { ++raised; });
    // The returned reference is dropped on purpose, as this copy does not survive. Its arrival
    // makes the first one read the system language again, now "es", and tell its subscriber once.
    Start({kEnglish, kSpanish}, "es");
    EXPECT_EQ(Localization::Instance.get(), &first);
    EXPECT_EQ(first.GetString("start"), "Jugar");
    EXPECT_EQ(raised, 1);
}

}  // namespace
