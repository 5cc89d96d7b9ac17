// The game's language files, content/data/lang/<code>.txt: English ("en", the
// default, id 0) and Spanish ("es", id 1), in that order. A file that is missing
// or is not UTF-8 text is replaced by the copy built into the program, with a
// log line, so that no screen ever shows bare text keys.
//
// To add a text: give it a key in en.txt and es.txt (key = text), then show
// Localization::Instance->GetString("key") where the screen is built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/services/Localization.h"

namespace content {

struct BuiltInLanguage {
    std::string_view code;
    std::string_view text;
};
// The language files as they were when the program was built, in id order.
const std::vector<BuiltInLanguage>& BuiltInLanguages();

// Every language file of `directory` in id order, each named by its file name.
std::vector<game::LanguageFile> LanguageFiles(const std::string& directory);
// The same from the game's content directory.
std::vector<game::LanguageFile> LanguageFiles();

}  // namespace content
