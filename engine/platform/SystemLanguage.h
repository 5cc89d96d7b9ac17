// The language the user prefers, from the system's preferred locales (falling
// back on the LC_ALL, LC_MESSAGES and LANG variables).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Lower-case ISO 639 code of the first preferred language ("es"), or "" when
// the system names none.
std::string SystemLanguage();
bool IsSystemLanguageSpanish();

// The language of a locale name: "es_ES.UTF-8", "es-MX" and "ES" give "es";
// "C", "POSIX" and what is no language code give "".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace engine
