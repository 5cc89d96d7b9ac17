/*
 * Keeps the started coroutines in a list and resumes those whose wait is over. Start runs a
 * routine up to its first wait; after that, three kinds of pass ask Due about each entry and call
 * Resume on those that are ready. Completion and stopping both end in Finish, which marks the
 * entry and frees its coroutine. The entry itself leaves the list only in Compact, after a pass
 * that is not nested in a resume, so indices stay valid while routine code runs.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        log::Warn("routine not started: '{}' is inactive", owner.gameObject().name());
        return {};
    }
    auto entry = std::make_unique<Entry>(Entry{routine.Release(), &owner, nextId_++});
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // Counted before the first run, so that a routine which ends inside Resume brings the count
    // back to where it was.
    ++owner.routineCount_;
    Resume(e);  // runs at once up to its first wait
    return e.finished ? RoutineHandle{} : RoutineHandle{e.id};
}

void RoutineRunner::Finish(Entry& e) {
    if (!e.finished) {
        e.finished = true;
        if (e.owner) --e.owner->routineCount_;
        e.owner = nullptr;
    }
    // A routine stopped from inside itself is released once it has suspended.
    if (!e.running && e.handle) {
        e.handle.destroy();
        // Emptied so that neither a second Finish nor the destructor destroys the same coroutine
        // again.
        e.handle = {};
    }
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) Finish(*e);
}

void RoutineRunner::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_)
        if (e->owner == &owner) Finish(*e);
}

void RoutineRunner::Resume(Entry& e) {
    if (e.handle.promise().SelfGone()) {
        Finish(e);
        return;
    }
    e.handle.promise().wait = {};
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    if (e.handle.done() || e.finished) Finish(e);
}

bool RoutineRunner::Due(const Entry& e, Pass pass) const {
    if (e.finished || e.running) return false;
    const WaitState& w = e.handle.promise().wait;
    if (pass == Pass::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (pass == Pass::Conditions) return w.kind == WaitKind::Until && w.condition();
    switch (w.kind) {
        case WaitKind::Seconds:
            // Summed frame times can land a hair below the deadline; the slack saves a wait from
            // lasting one frame more.
            return clock_.time() + 1e-9 >= w.until;
        case WaitKind::NextFrame:
            // A wait begun in frame 7 is not due in frame 7, only from frame 8 on.
            return clock_.frameCount() > w.afterFrame;
        case WaitKind::AsyncLoad:
            return !w.load || w.load->isDone();
        case WaitKind::None:
            return true;
        case WaitKind::EndOfFrame:
        case WaitKind::Until:
            return false;
    }
    return false;
}

void RoutineRunner::ResumeWhere(Pass pass) {
    // Routines started during this pass wait for the next one.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A resumed routine may start others and make the vector grow. The entry has its own
        // allocation, so this reference survives that.
        Entry& e = *entries_[i];
        if (Due(e, pass)) Resume(e);
    }
    if (depth_ == 0) Compact();
}

void RoutineRunner::ResumeConditionWaits() { ResumeWhere(Pass::Conditions); }
void RoutineRunner::ResumeFrameWaits() { ResumeWhere(Pass::Frame); }
void RoutineRunner::ResumeEndOfFrameWaits() { ResumeWhere(Pass::EndOfFrame); }

void RoutineRunner::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished && !e->running; });
}

std::size_t RoutineRunner::running() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; });
}

}  // namespace engine
