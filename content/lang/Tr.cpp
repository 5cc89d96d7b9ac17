#include "content/lang/Tr.h"

#include "content/lang/LanguageFiles.h"
#include "game/services/Localization.h"

namespace content {

std::string Tr(const std::string& key) {
    if (game::Localization* l10n = game::Localization::Instance.get()) return l10n->GetString(key);
    static const game::Localization::Table english =
        game::Localization::Parse(std::string(BuiltInLanguages().front().text), "built-in en.txt");
    const auto it = english.find(key);
    return it == english.end() ? key : it->second;
}

}  // namespace content
