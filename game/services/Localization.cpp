#include "game/services/Localization.h"

#include "engine/core/Core.h"
#include "engine/platform/SystemLanguage.h"

namespace game {

namespace {
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
// Each backslash-n becomes a line feed, the first one left each time: a doubled
// backslash before n keeps one backslash.
std::string Unescape(std::string s) {
    for (auto at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at)) {
        s[at] = '\n';
        s.erase(at + 1, 1);
    }
    return s;
}

}  // namespace

Localization::Table Localization::Parse(const std::string& text) {
    Table table;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        table[Trim(line.substr(0, eq))] = Unescape(Trim(line.substr(eq + 1)));
    }
    return table;
}

void Localization::OnCreated() {
    Localization* live = Instance.get();
    if (live && live != this) {
        engine::DestroyImmediate(gameObject());
    } else {
        Instance = this;
        gameObject().MarkSurviveSceneLoad();
        live = this;
    }
    live->SetLanguage(GetSystemLaguage());
}

void Localization::Generate() {
    data.clear();
    for (const LanguageFile& f : languages) data[f.name] = Parse(f.text);
}

void Localization::SetLanguage(int id) {
    if (data.empty()) Generate();
    if (id < 0 || id >= static_cast<int>(languages.size())) return;
    current_ = &data[languages[id].name];
    for (auto& [token, listener] : onLocalize_) listener();
}

std::string Localization::GetString(const std::string& key) {
    if (!current_ && !languages.empty()) SetLanguage(0);
    if (!current_) return key;
    auto it = current_->find(key);
    return it == current_->end() ? key : it->second;
}

int Localization::GetSystemLaguage() { return engine::IsSystemLanguageSpanish() ? 1 : 0; }

int Localization::Subscribe(std::function<void()> listener) {
    onLocalize_[nextToken_] = std::move(listener);
    return nextToken_++;
}

void Localization::Unsubscribe(int token) { onLocalize_.erase(token); }

}  // namespace game
