#include "engine/core/Log.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine::log {

void Init(const std::string& level) {
    auto logger = spdlog::get("nv");
    if (!logger) logger = spdlog::stderr_color_mt("nv");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    spdlog::set_level(spdlog::level::from_str(level));
}

struct Capture::Impl {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
};

Capture::Capture() : impl_(new Impl{std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096)}) {
    impl_->sink->set_pattern("%v");
    spdlog::default_logger()->sinks().push_back(impl_->sink);
}

Capture::~Capture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_->sink), sinks.end());
    delete impl_;
}

std::vector<std::string> Capture::lines() const { return impl_->sink->last_formatted(); }

bool Capture::Contains(const std::string& text) const {
    auto all = lines();
    return std::any_of(all.begin(), all.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine::log
