// FrameReport: the slowest frames of a run, each with what it did for the first
// time (a texture uploaded, a sound made on the spot), for finding the frames a
// player feels. Off unless a report is watching: a note then costs one test.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FrameReport {
public:
    explicit FrameReport(std::size_t keep = 8);
    ~FrameReport();
    FrameReport(const FrameReport&) = delete;
    FrameReport& operator=(const FrameReport&) = delete;

    // Whether a report is watching the frames; main thread only, as the notes are.
    static bool Watching() { return current_ != nullptr; }
    // Something the running frame did that may have cost it, with its time.
    static void Note(std::string what, double ms);

    void Begin(long frame);
    void End();
    // The slowest frames, slowest first, each with its notes.
    std::string Summary() const;

    // Times a piece of work and notes it when it ends, if a report watches.
    class Timed {
    public:
        explicit Timed(const char* what);
        Timed(const char* what, std::string detail);
        ~Timed();
        Timed(const Timed&) = delete;
        Timed& operator=(const Timed&) = delete;

    private:
        std::string what_;
        std::chrono::steady_clock::time_point start_;
    };

private:
    struct Frame {
        long index = 0;
        double ms = 0;
        std::vector<std::string> notes;
    };
    static inline FrameReport* current_ = nullptr;

    std::size_t keep_;
    std::thread::id thread_ = std::this_thread::get_id();  // the notes of other threads cost no frame
    long frames_ = 0;
    std::chrono::steady_clock::time_point start_;
    Frame running_;
    std::vector<Frame> slowest_;  // slowest first
};

}  // namespace engine
