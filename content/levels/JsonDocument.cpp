#include "content/levels/JsonDocument.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace content {

namespace {

using LineNode = JsonDocument::LineNode;

// The deepest nesting of arrays and objects in `text`, looking no further than
// `limit` + 1.
int NestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

int LineAt(const std::string& text, std::size_t byte) {
    int line = 1;
    for (std::size_t k = 0; k < byte && k < text.size(); ++k) line += text[k] == '\n';
    return line;
}

// Walks the text once, without recursion, and notes the line at which every
// value starts. It trusts the syntax, which nlohmann has checked already.
class LineScanner {
public:
    LineScanner(const std::string& text, std::vector<LineNode>& nodes) : t_(text), nodes_(nodes) {}

    void Run() {
        Value(-1, {});
        while (!open_.empty()) {
            Skip();
            if (i_ >= t_.size()) return;
            const char c = t_[i_];
            if (c == ',') {
                ++i_;
            } else if (c == '}' || c == ']') {
                ++i_;
                open_.pop_back();
                objects_.pop_back();
            } else if (objects_.back()) {
                std::string key = String();
                Skip();
                ++i_;  // colon
                Value(open_.back(), std::move(key));
            } else {
                Value(open_.back(), {});
            }
        }
    }

private:
    void Skip() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) {
            if (t_[i_] == '\n') ++line_;
            ++i_;
        }
    }
    // The raw text of a string, escapes decoded only as far as pointers need.
    std::string String() {
        std::string s;
        ++i_;  // opening quote
        while (i_ < t_.size() && t_[i_] != '"') {
            if (t_[i_] == '\\' && i_ + 1 < t_.size()) ++i_;
            s += t_[i_++];
        }
        ++i_;
        return s;
    }
    // Notes the value at the cursor as member `key` (or the next element) of
    // `parent`, and opens it if it holds others.
    void Value(int parent, std::string key) {
        Skip();
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back({line_, {}, {}});
        if (parent >= 0) {
            if (objects_.back())
                nodes_[parent].members[std::move(key)] = index;
            else
                nodes_[parent].elements.push_back(index);
        }
        if (i_ >= t_.size()) return;
        const char c = t_[i_];
        if (c == '{' || c == '[') {
            ++i_;
            open_.push_back(index);
            objects_.push_back(c == '{');
        } else if (c == '"') {
            String();
        } else {
            while (i_ < t_.size() && !std::strchr(",]} \t\r\n", t_[i_])) ++i_;
        }
    }

    const std::string& t_;
    std::vector<LineNode>& nodes_;
    std::vector<int> open_;      // containers being read, the innermost last
    std::vector<bool> objects_;  // whether each of them is an object
    std::size_t i_ = 0;
    int line_ = 1;
};

// The next token of a JSON pointer, with ~1 and ~0 undone.
std::string Token(const std::string& pointer, std::size_t& at) {
    const std::size_t end = std::min(pointer.find('/', at + 1), pointer.size());
    std::string token = pointer.substr(at + 1, end - at - 1);
    at = end;
    for (std::size_t k = 0; (k = token.find('~', k)) != std::string::npos; ++k)
        if (k + 1 < token.size()) token.replace(k, 2, token[k + 1] == '1' ? "/" : "~");
    return token;
}

}  // namespace

std::optional<JsonDocument> JsonDocument::Parse(const std::string& file, const std::string& text, ContentError& error) {
    if (text.size() > kMaxBytes) {
        error = {file, "/", "is larger than " + std::to_string(kMaxBytes >> 10) + " KiB; no content file is that big"};
        return std::nullopt;
    }
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        error = {file, "/", "is nested deeper than " + std::to_string(kMaxDepth) + " levels"};
        return std::nullopt;
    }
    JsonDocument doc;
    doc.file_ = file;
    try {
        doc.root_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = {file, "line " + std::to_string(LineAt(text, e.byte)),
                 "not valid JSON (" + std::string(e.what()) + ")"};
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {  // a number too large for a double
        error = {file, "/", "cannot be read (" + std::string(e.what()) + ")"};
        return std::nullopt;
    }
    LineScanner(text, doc.lines_).Run();
    return doc;
}

std::string JsonDocument::Place(const std::string& pointer) const {
    // A missing member is reported at the deepest value on its way that exists.
    if (lines_.empty()) return pointer;
    const LineNode* node = &lines_[0];
    std::size_t at = 0;
    while (at < pointer.size()) {
        const std::string token = Token(pointer, at);
        int next = -1;
        if (auto m = node->members.find(token); m != node->members.end()) {
            next = m->second;
        } else if (std::size_t i = 0; std::from_chars(token.data(), token.data() + token.size(), i).ec == std::errc() &&
                                      i < node->elements.size()) {
            next = node->elements[i];
        }
        if (next < 0) break;
        node = &lines_[next];
    }
    return (pointer.empty() ? "/" : pointer) + " (line " + std::to_string(node->line) + ")";
}

}  // namespace content
