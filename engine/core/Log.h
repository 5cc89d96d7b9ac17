// The game's diagnostic log, on spdlog. Lines carry no behaviour; tests may
// capture them to check what was reported.
#pragma once

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace engine::log {

// Sets up the console logger ("trace", "debug", "info", "warn", "error", "off").
void Init(const std::string& level = "info");

template <class... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::debug(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::info(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::warn(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::error(fmt, std::forward<Args>(args)...);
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
