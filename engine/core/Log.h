// The game's diagnostic log. Lines carry no behaviour; tests may capture them
// to check what was reported.
//
// The format string is checked against its arguments when the call compiles;
// the line itself is formatted in Log.cpp, and only when the level lets it
// through, so a call site costs little to compile and nothing when filtered.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace engine::log {

enum class Level { Trace, Debug, Info, Warn, Error, Off };

// Sets up the console logger ("trace", "debug", "info", "warn", "error", "off").
void Init(const std::string& level = "info");
void SetLevel(Level level);
Level CurrentLevel();

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

// Records every line logged while it lives (tests).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines() const;
    bool Contains(const std::string& text) const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine::log
