/*
 * Parse turns the text of a language file into a table of keys and texts, Generate builds one such
 * table per entry of `languages`, and GetString reads the table that SetLanguage picked. OnCreated
 * starts this with the system language on the one instance that survives scene loads. Tables are
 * built on first need, so an entry added to `languages` afterwards is not read until Generate runs
 * again. SetLanguage moves current_ before it runs the subscribers, so a subscriber that calls
 * GetString already gets the new words.
 */
#include "game/services/Localization.h"

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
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
    // The search goes on from the line feed just written, so text already converted is not looked
    // at again.
    for (auto at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at)) {
        s[at] = '\n';
        s.erase(at + 1, 1);
    }
    return s;
}

// The length of the UTF-8 sequence at `at`, or 0 when it is not a valid one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t Utf8SequenceAt(const std::string& s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length;
    uint32_t code;
    // C0 and C1 could only start overlong forms and F5 upwards only code points past U+10FFFF, so
    // they are refused here with the stray continuation bytes 80 to BF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > s.size()) return 0;
    // Each continuation byte adds six bits. For E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC,
    // the euro sign, and the result is 3.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // Two-byte forms need no overlong test, since a lead of C2 or more already gives a code of at
    // least 0x80.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// The line with every byte that is not part of valid UTF-8 replaced by U+FFFD,
// so that what reaches the screen is always text the font can lay out.
std::string ValidUtf8(const std::string& line, bool& replaced) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        if (const std::size_t n = Utf8SequenceAt(line, at)) {
            out.append(line, at, n);
            at += n;
        } else {
            out += "\xEF\xBF\xBD";
            replaced = true;
            // Only one byte is skipped, so a good character right after a broken one is kept: E2
            // 82 followed by 'a' gives two replacement signs and then 'a'.
            ++at;
        }
    }
    return out;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

Localization::Table Localization::Parse(const std::string& text, const std::string& source) {
    Table table;
    std::map<std::string, int> lineOf;
    // A byte-order mark (as some editors write) is not part of the first key.
    std::size_t start = StartsWith(text, "\xEF\xBB\xBF") ? 3 : 0;
    if (StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF"))
        engine::log::Error("{}: saved as UTF-16, not UTF-8; its texts will not read right", source);
    // The bound includes text.size(), so a last line without a line feed is read like the others;
    // the start = end + 1 below then ends the loop. After a final line feed there is one more,
    // empty, pass, which the test for '=' drops.
    for (int number = 1; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        bool replaced = false;
        const std::string line = ValidUtf8(text.substr(start, end - start), replaced);
        start = end + 1;
        if (replaced) engine::log::Warn("{}:{}: bytes that are not UTF-8, shown as '\xEF\xBF\xBD'", source, number);
        // Only the first '=' separates, so "a=b=c" gives key "a" the text "b=c". A line without
        // '=', such as a blank one, is passed over without a warning.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        if (auto [it, fresh] = lineOf.try_emplace(key, number); !fresh)
            engine::log::Warn("{}:{}: key '{}' already given on line {}; the later text is used", source, number, key,
                              it->second);
        // Trimming comes before unescaping, so a line feed written as an escape at either end of
        // the text survives, while real blanks and the carriage return of a CRLF file go.
        table[key] = Unescape(Trim(line.substr(eq + 1)));
    }
    return table;
}

// A second instance destroys its own object, and from there on only `live` and a static call are
// used. The surviving instance is set to the system language again in both cases, which also runs
// its subscribers.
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

// Clearing `data` ends the table current_ points to, so after a direct call SetLanguage has to run
// before the next GetString.
void Localization::Generate() {
    data.clear();
    for (const LanguageFile& f : languages) data[f.name] = Parse(f.text, f.name);
}

void Localization::SetLanguage(int id) {
    if (data.empty()) Generate();
    // An id out of range keeps the current language and calls no subscriber. With a single
    // language file, id 1 is refused at start-up and GetString later falls back to id 0.
    if (id < 0 || id >= static_cast<int>(languages.size())) return;
    current_ = &data[languages[id].name];
    // A subscriber must not unsubscribe itself from in here, as the loop still stands on its
    // entry.
    for (auto& [token, listener] : onLocalize_) listener();
}

std::string Localization::GetString(const std::string& key) {
    if (!current_ && !languages.empty()) SetLanguage(0);
    if (current_)
        if (auto it = current_->find(key); it != current_->end()) return it->second;
    // missing_ is kept across language changes, so a key is reported once even if several
    // languages lack it.
    if (missing_.insert(key).second) engine::log::Warn("localization: no text for key '{}'; the key is shown", key);
    return key;
}

// Leaves current_ and the subscribers alone, and does not log a missing key.
std::string Localization::GetStringIn(int id, const std::string& key) {
    if (data.empty()) Generate();
    if (id >= 0 && id < static_cast<int>(languages.size())) {
        const Table& table = data[languages[id].name];
        if (auto it = table.find(key); it != table.end()) return it->second;
    }
    return key;
}

int Localization::GetSystemLaguage() { return engine::IsSystemLanguageSpanish() ? 1 : 0; }

// Tokens count up and are not reused, so subscribers run in the order they subscribed. A new one
// is first called at the next SetLanguage, not here.
int Localization::Subscribe(std::function<void()> listener) {
    onLocalize_[nextToken_] = std::move(listener);
    return nextToken_++;
}

void Localization::Unsubscribe(int token) { onLocalize_.erase(token); }

}  // namespace game
