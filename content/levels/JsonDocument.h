// A parsed JSON file that remembers where each value stands, so that a content
// error can name the file, the place (a JSON pointer and its line) and what is
// wrong. Files larger or deeper than any content file could be are refused
// before they are parsed, which bounds the time and memory one file can take.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/levels/ContentError.h"

namespace content {

// Its moves are the members' own, all noexcept: the check cannot see through
// nlohmann::json's invariant assertion.
class JsonDocument {  // NOLINT(bugprone-exception-escape)
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr int kMaxDepth = 32;

    // Parses `text`; on a syntax error, or a file too large or too deep,
    // returns nothing and fills `error`.
    static std::optional<JsonDocument> Parse(const std::string& file, const std::string& text, ContentError& error);

    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }
    // "/waves/2 (line 14)" for a JSON pointer of this document.
    std::string Place(const std::string& pointer) const;
    ContentError Error(const std::string& pointer, std::string what) const {
        return {file_, Place(pointer), std::move(what)};
    }

    // Where a value starts, and the values inside it by member name or index.
    struct LineNode {
        int line = 0;
        std::map<std::string, int> members;
        std::vector<int> elements;
    };

private:
    std::string file_;
    nlohmann::json root_;
    std::vector<LineNode> lines_;  // the root first
};

}  // namespace content
