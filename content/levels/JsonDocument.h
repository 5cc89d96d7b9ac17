// A parsed JSON file that remembers where each value stands, so that a content
// error can name the file, the place (a JSON pointer and its line) and what is
// wrong.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

#include "content/levels/ContentError.h"

namespace content {

class JsonDocument {
public:
    // Parses `text`; on a syntax error returns nothing and fills `error`.
    static std::optional<JsonDocument> Parse(const std::string& file, const std::string& text, ContentError& error);

    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }
    // "/waves/2 (line 14)" for a JSON pointer of this document.
    std::string Place(const std::string& pointer) const;
    ContentError Error(const std::string& pointer, std::string what) const {
        return {file_, Place(pointer), std::move(what)};
    }

private:
    std::string file_;
    nlohmann::json root_;
    std::map<std::string, int> lines_;  // JSON pointer -> line where its value starts
};

}  // namespace content
