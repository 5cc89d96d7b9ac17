// The language the user prefers, from the system's preferred locales (falling
// back on the LC_ALL, LC_MESSAGES and LANG variables), unless the program was
// told to take another.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Lower-case ISO 639 code of the first preferred language ("es"), or "" when
// the system names none.
std::string SystemLanguage();
bool IsSystemLanguageSpanish();

// From now on SystemLanguage() answers `language` ("es"), as if the system had
// chosen it; an empty one goes back to the system's.
void OverrideSystemLanguage(std::string language);

// The language of a locale name: "es_ES.UTF-8", "es-MX" and "ES" give "es";
// "C", "POSIX" and what is no language code give "".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace engine
