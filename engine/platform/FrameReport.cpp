/*
 * Times each frame from Begin to End and keeps the slowest ones in a sorted list with their notes.
 * A static pointer to the watching report lets Note and Timed reach it from anywhere on its
 * thread.
 */
#include "engine/platform/FrameReport.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {

namespace {
double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

FrameReport::FrameReport(std::size_t keep) : keep_(keep) { current_ = this; }

FrameReport::~FrameReport() {
    // A report made later may have taken over the pointer, and must keep it.
    if (current_ == this) current_ = nullptr;
}

void FrameReport::Note(std::string what, double ms) {
    if (current_ && std::this_thread::get_id() == current_->thread_)
        current_->running_.notes.push_back(fmt::format("{} {:.1f} ms", what, ms));
}

void FrameReport::Begin(long frame) {
    // Starts from empty notes, since End keeps or ignores the old ones without clearing them.
    running_ = {frame, 0, {}};
    start_ = std::chrono::steady_clock::now();
}

void FrameReport::End() {
    running_.ms = MsSince(start_);
    ++frames_;
    // Finds the first kept frame that was faster. With 30, 20 and 10 ms kept and room for three,
    // 25 goes in second and 10 drops out.
    const auto at = std::find_if(slowest_.begin(), slowest_.end(), [&](const Frame& f) { return f.ms < running_.ms; });
    if (static_cast<std::size_t>(at - slowest_.begin()) >= keep_) return;
    slowest_.insert(at, std::move(running_));
    if (slowest_.size() > keep_) slowest_.pop_back();
}

std::string FrameReport::Summary() const {
    std::string out = fmt::format("frames: the slowest {} of {}", slowest_.size(), frames_);
    for (const Frame& f : slowest_) {
        out += fmt::format("\n  frame {}: {:.1f} ms", f.index, f.ms);
        for (const std::string& note : f.notes) out += "; " + note;
    }
    return out;
}

FrameReport::Timed::Timed(const char* what) : Timed(what, {}) {}

FrameReport::Timed::Timed(const char* what, std::string detail)
    : what_(detail.empty() ? std::string(what) : fmt::format("{} '{}'", what, detail)),
      start_(std::chrono::steady_clock::now()) {}

FrameReport::Timed::~Timed() {
    if (Watching()) Note(std::move(what_), MsSince(start_));
}

}  // namespace engine
