/*
 * Maps the engine's log levels and lines onto spdlog's default logger. Init installs that logger,
 * Write filters and formats for it, and Capture adds a ring buffer sink to whichever logger is the
 * default then. Call Init before making a Capture, since Init can replace the default logger and
 * resets the pattern of its sinks.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::log {

namespace {

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Trace:
            return spdlog::level::trace;
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Off:
            break;
    }
    return spdlog::level::off;
}

}  // namespace

void Init(const std::string& level) {
    auto logger = spdlog::get("nv");
    // A repeated Init reuses the registered logger, as spdlog throws when a name is registered
    // twice.
    if (!logger) logger = spdlog::stderr_color_mt("nv");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    // from_str yields "off" for a name it does not know, so a misspelt level silences the log.
    spdlog::set_level(spdlog::level::from_str(level));
}

void SetLevel(Level level) { spdlog::set_level(ToSpdlog(level)); }

Level CurrentLevel() {
    switch (spdlog::get_level()) {
        case spdlog::level::trace:
            return Level::Trace;
        case spdlog::level::debug:
            return Level::Debug;
        case spdlog::level::info:
            return Level::Info;
        case spdlog::level::warn:
            return Level::Warn;
        case spdlog::level::err:
        case spdlog::level::critical:
            return Level::Error;
        default:
            return Level::Off;
    }
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    spdlog::logger* logger = spdlog::default_logger_raw();
    const auto at = ToSpdlog(level);
    if (!logger->should_log(at)) return;
    // The finished text is passed as a plain message, so braces that came from an argument are not
    // parsed again.
    logger->log(at, fmt::vformat(format, args));
}

struct Capture::Impl {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
};

// The buffer holds 4096 lines; after that the oldest are overwritten and lines() no longer returns
// them.
Capture::Capture() : impl_(new Impl{std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)}) {
    // Leaves out time and level, so a captured line is the message and spdlog's line ending.
    impl_->sink->set_pattern("%v");
    spdlog::default_logger()->sinks().push_back(impl_->sink);
}

Capture::~Capture() {
    auto& sinks = spdlog::default_logger()->sinks();
    // Matches by pointer, so other sinks on the logger stay.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_->sink), sinks.end());
    delete impl_;
}

std::vector<std::string> Capture::lines() const { return impl_->sink->last_formatted(); }

bool Capture::Contains(const std::string& text) const {
    auto all = lines();
    return std::any_of(all.begin(), all.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine::log
