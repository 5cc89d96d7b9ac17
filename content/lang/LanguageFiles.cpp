/*
 * Loads one text file for each built-in language, in the order of BuiltInLanguages, and falls back
 * to the built-in text when a file is unfit. The result therefore has an entry for every language,
 * even with the directory missing.
 */
#include "content/lang/LanguageFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/levels/LevelLibrary.h"
#include "engine/core/Log.h"

namespace content {

namespace {

// Why the file cannot serve as a language file, or "" when it can.
std::string Unfit(const std::filesystem::path& path, std::string& text) {
    // Binary mode keeps the bytes as they are, line ends included, for the checks below.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    // Tested before the NUL search, because UTF-16 text usually holds NUL bytes and would get the
    // vaguer message.
    if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0) return "is UTF-16, not UTF-8";
    if (text.find('\0') != std::string::npos) return "is not text (it holds NUL bytes)";
    return "";
}

}  // namespace

std::vector<game::LanguageFile> LanguageFiles(const std::string& directory) {
    std::vector<game::LanguageFile> files;
    for (const BuiltInLanguage& built : BuiltInLanguages()) {
        const std::filesystem::path path = std::filesystem::path(directory) / (std::string(built.code) + ".txt");
        game::LanguageFile file{path.filename().string(), ""};
        if (const std::string why = Unfit(path, file.text); !why.empty()) {
            engine::log::Error("localization: {} {}; using the texts built into the game", path.string(), why);
            file.text = built.text;
        }
        files.push_back(std::move(file));
    }
    return files;
}

std::vector<game::LanguageFile> LanguageFiles() { return LanguageFiles(ContentDirectory() + "/lang"); }

}  // namespace content
