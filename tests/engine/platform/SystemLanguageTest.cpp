/*
 * Checks how a locale name is cut down to a language code, and how the locale variables or an
 * override decide whether the system counts as Spanish. The environment cases set or unset the
 * variables they depend on, so the locale of the machine running the tests has no say.
 */
#include <gtest/gtest.h>

#include "engine/platform/SystemLanguage.h"
#include "support/ScopedEnv.h"

using namespace engine;
using testing_support::ScopedEnv;

namespace {

TEST(SystemLanguage, LanguageOfALocaleName) {
    // The code is the lower-cased part before the first separator: "es_AR@euro" gives "es". "C",
    // "POSIX" and a part that is empty or holds a digit ("e1_ES") give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"es-MX", "es"}, {"ES", "es"},      {"es", "es"},  {"es_AR@euro", "es"},
        {"en_US.UTF-8", "en"}, {"pt-BR", "pt"}, {"ast_ES", "ast"}, {"C", ""},     {"C.UTF-8", ""},
        {"POSIX", ""},         {"", ""},        {"_ES", ""},       {"e1_ES", ""},
    };
    for (auto [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(SystemLanguage, SpanishOrNotFromTheEnvironment) {
    const struct {
        const char* lang;
        const char* lcAll;
        bool spanish;
    } cases[] = {
        {"es_ES.UTF-8", nullptr, true}, {"es_MX", nullptr, true},       {"en_GB.UTF-8", nullptr, false},
        {"C", nullptr, false},          {nullptr, "es_CO.UTF-8", true}, {nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        ScopedEnv env;
        env.Set("LANGUAGE", std::nullopt).Set("LC_MESSAGES", std::nullopt);
        env.Set("LANG", c.lang ? std::optional<std::string>(c.lang) : std::nullopt);
        env.Set("LC_ALL", c.lcAll ? std::optional<std::string>(c.lcAll) : std::nullopt);
        EXPECT_EQ(IsSystemLanguageSpanish(), c.spanish) << (c.lang ? c.lang : "-") << " " << (c.lcAll ? c.lcAll : "-");
    }
}

TEST(SystemLanguage, AnOverrideWinsOverTheSystemUntilCleared) {
    ScopedEnv env;
    env.Set("LANGUAGE", std::nullopt).Set("LC_MESSAGES", std::nullopt).Set("LC_ALL", std::nullopt);
    env.Set("LANG", "en_US.UTF-8");
    OverrideSystemLanguage("es");
    EXPECT_TRUE(IsSystemLanguageSpanish());
    // An empty override clears the earlier one, so LANG decides again.
    OverrideSystemLanguage("");
    EXPECT_FALSE(IsSystemLanguageSpanish());
}

}  // namespace
