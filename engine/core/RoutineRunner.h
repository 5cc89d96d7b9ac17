// Runs the routines that components started: resumes each when its wait is over,
// and drops every routine of a component whose object stops being active.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Clock;
class Component;

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);

    // Resumes routines whose WaitUntil condition holds (before the per-frame hooks).
    void ResumeConditionWaits();
    // Resumes routines waiting on game time, the next frame or a scene load.
    void ResumeFrameWaits();
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrameWaits();

    std::size_t running() const;

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner;  // cleared when the owner stops it
        uint64_t id;
        bool running = false;
        bool finished = false;
    };

    enum class Pass { Conditions, Frame, EndOfFrame };

    bool Due(const Entry& e, Pass pass) const;
    void Resume(Entry& e);
    void Finish(Entry& e);
    void ResumeWhere(Pass pass);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nested resumes: compaction waits for the outermost
};

}  // namespace engine
