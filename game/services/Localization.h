// Localization: turns text keys into the words of the player's language, from one
// text file per language (id 0 the default texts, id 1 Spanish), chosen from the
// system language at start-up.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

struct LanguageFile {
    std::string name;
    std::string text;
};

class Localization : public engine::Component {
public:
    using Table = std::map<std::string, std::string>;
    static inline engine::Ref<Localization> Instance;

    std::vector<LanguageFile> languages;

    void OnCreated() override;

    // The chosen language's text; the key itself (logged once) when it has none.
    std::string GetString(const std::string& key);
    // The text in language `id` (a screen that shows both, as the intro's two
    // panels do); the key when that language or key is missing.
    std::string GetStringIn(int id, const std::string& key);
    void SetLanguage(int id);
    void Generate();
    static int GetSystemLaguage();
    const Table* CurrentData() const { return current_; }

    int Subscribe(std::function<void()> listener);
    void Unsubscribe(int token);

    // Reads one language file: key = text lines, "\n" escapes. What is odd in it
    // (a repeated key, bytes that are not UTF-8) is logged with `source` and the
    // line; nothing in it stops the reading.
    static Table Parse(const std::string& text, const std::string& source = "language file");

private:
    std::map<std::string, Table> data;
    const Table* current_ = nullptr;
    std::map<int, std::function<void()>> onLocalize_;
    int nextToken_ = 1;
    std::set<std::string> missing_;  // keys already reported
};

}  // namespace game
