/*
 * Finds the user's language by asking, in order, the override, SDL's preferred locales and the
 * environment. Names from the system are cut down to a lower-case code by LanguageOfLocale; the
 * override is returned as it was given.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

std::string& Override() {
    static std::string language;
    return language;
}

std::string FromPreferredLocales() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string language;
    // The array ends with an entry whose language is null; names that give no code are passed over
    // until one does.
    for (const SDL_Locale* l = locales; l->language && language.empty(); ++l) language = LanguageOfLocale(l->language);
    SDL_free(locales);
    return language;
}

std::string FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A set variable decides even when it gives no code: LC_ALL=C returns "" although LANG may
        // be es_ES.
        if (value && *value) return LanguageOfLocale(value);  // the first one set decides, as for the C library
    }
    return "";
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    const auto end = locale.find_first_of("_-.@");
    const std::string_view code = locale.substr(0, end);
    const bool letters =
        std::all_of(code.begin(), code.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    // "POSIX" has five letters and "C" one, so the length alone turns both down.
    if (code.size() < 2 || code.size() > 3 || !letters) return "";
    std::string out(code);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string SystemLanguage() {
    if (!Override().empty()) return Override();
    std::string language = FromPreferredLocales();
    return language.empty() ? FromEnvironment() : language;
}

void OverrideSystemLanguage(std::string language) { Override() = std::move(language); }

bool IsSystemLanguageSpanish() { return SystemLanguage() == "es"; }

}  // namespace engine
