#include "content/levels/JsonDocument.h"

#include <cctype>
#include <cstring>

namespace content {

namespace {

// Walks the text once and notes the line at which every value starts. It trusts
// the syntax, which nlohmann has checked already.
class LineScanner {
public:
    LineScanner(const std::string& text, std::map<std::string, int>& lines) : t_(text), lines_(lines) {}
    void Run() { Value(""); }

private:
    void Skip() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) {
            if (t_[i_] == '\n') ++line_;
            ++i_;
        }
    }
    std::string String() {
        std::string s;
        ++i_;  // opening quote
        while (i_ < t_.size() && t_[i_] != '"') {
            if (t_[i_] == '\\' && i_ + 1 < t_.size()) s += t_[i_++];
            s += t_[i_++];
        }
        ++i_;
        return s;
    }
    static std::string Escape(const std::string& key) {
        std::string out;
        for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        return out;
    }
    void Value(const std::string& pointer) {
        Skip();
        lines_[pointer] = line_;
        if (i_ >= t_.size()) return;
        const char c = t_[i_];
        if (c == '{') {
            ++i_;
            for (Skip(); i_ < t_.size() && t_[i_] != '}'; Skip()) {
                if (t_[i_] == ',') {
                    ++i_;
                    continue;
                }
                const std::string key = String();
                Skip();
                ++i_;  // colon
                Value(pointer + "/" + Escape(key));
            }
            ++i_;
        } else if (c == '[') {
            ++i_;
            int index = 0;
            for (Skip(); i_ < t_.size() && t_[i_] != ']'; Skip()) {
                if (t_[i_] == ',') {
                    ++i_;
                    continue;
                }
                Value(pointer + "/" + std::to_string(index++));
            }
            ++i_;
        } else if (c == '"') {
            String();
        } else {
            while (i_ < t_.size() && !std::strchr(",]} \t\r\n", t_[i_])) ++i_;
        }
    }

    const std::string& t_;
    std::map<std::string, int>& lines_;
    std::size_t i_ = 0;
    int line_ = 1;
};

}  // namespace

std::optional<JsonDocument> JsonDocument::Parse(const std::string& file, const std::string& text, ContentError& error) {
    JsonDocument doc;
    doc.file_ = file;
    try {
        doc.root_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        int line = 1;
        for (std::size_t k = 0; k < e.byte && k < text.size(); ++k) line += text[k] == '\n';
        error = {file, "line " + std::to_string(line), "not valid JSON (" + std::string(e.what()) + ")"};
        return std::nullopt;
    }
    LineScanner(text, doc.lines_).Run();
    return doc;
}

std::string JsonDocument::Place(const std::string& pointer) const {
    // A missing member is reported at the object that lacks it.
    std::string p = pointer;
    for (;;) {
        if (auto it = lines_.find(p); it != lines_.end())
            return (pointer.empty() ? "/" : pointer) + " (line " + std::to_string(it->second) + ")";
        if (p.empty()) return pointer;
        p.erase(p.rfind('/'));
    }
}

}  // namespace content
