/*
 * Looks a text up in the running Localization if there is one, and otherwise in the built-in
 * tables, which are parsed on first use and then kept. A key missing from the built-in table comes
 * back as itself.
 */
#include "content/lang/Tr.h"

#include "content/lang/LanguageFiles.h"
#include "game/services/Localization.h"

namespace content {

namespace {

std::string BuiltIn(const std::string& key, int id) {
    static const std::vector<game::Localization::Table> tables = [] {
        std::vector<game::Localization::Table> out;
        for (const BuiltInLanguage& l : BuiltInLanguages())
            out.push_back(game::Localization::Parse(std::string(l.text), "built-in " + std::string(l.code)));
        return out;
    }();
    // Ids outside the tables read as 0: with two languages, -1 and 2 both give English.
    if (id < 0 || id >= static_cast<int>(tables.size())) id = 0;
    const auto it = tables[id].find(key);
    return it == tables[id].end() ? key : it->second;
}

}  // namespace

std::string Tr(const std::string& key) {
    if (game::Localization* l10n = game::Localization::Instance.get()) return l10n->GetString(key);
    return BuiltIn(key, 0);
}

std::string Tr(const std::string& key, int id) {
    if (game::Localization* l10n = game::Localization::Instance.get()) return l10n->GetStringIn(id, key);
    return BuiltIn(key, id);
}

}  // namespace content
