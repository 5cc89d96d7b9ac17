/*
 * Turns a stream of finger events into one list of touches per frame. Events wait in queue_ until
 * Update, which drops the touches that ended last frame, sets the others to Stationary and then
 * offers each event to Apply. What Apply refuses stays queued, along with later events of the same
 * finger, so a tap shorter than a frame is still seen going down and then lifting. While recording
 * is on, events are also noted as they are queued, in a form Replay can feed back through the same
 * calls.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void TouchTracker::Press(int fingerId, Vector2 position) { Queue(Kind::Press, fingerId, position, true); }
void TouchTracker::MoveTo(int fingerId, Vector2 position) { Queue(Kind::Move, fingerId, position, true); }
void TouchTracker::Release(int fingerId, Vector2 position) { Queue(Kind::Release, fingerId, position, true); }
// The empty position is only a filler: with hasPosition false the finger lifts where it last was.
void TouchTracker::Release(int fingerId) { Queue(Kind::Release, fingerId, {}, false); }
void TouchTracker::Cancel(int fingerId) { Queue(Kind::Cancel, fingerId, {}, false); }

void TouchTracker::Queue(Kind kind, int fingerId, Vector2 position, bool hasPosition) {
    queue_.push_back({kind, fingerId, position, hasPosition});
    if (recording_) Keep(queue_.back());
}

void TouchTracker::Keep(const Event& e) {
    static constexpr char kKinds[] = {'p', 'm', 'r', 'c'};
    // 'R' is a lift without a position, kept apart so that a replay does not drag the finger to
    // the filler. The letters must stay in the order of Kind's values.
    const char letter = e.kind == Kind::Release && !e.hasPosition ? 'R' : kKinds[static_cast<int>(e.kind)];
    recorded_.push_back({letter, e.fingerId, e.position});
}

void TouchTracker::SetRecording(bool on) {
    recorded_.clear();
    recording_ = on;
    // Events already waiting will take effect in the recorded frames, so they belong to the
    // recording too.
    if (on)
        for (const Event& e : queue_) Keep(e);
}

void TouchTracker::Replay(const Queued& e) {
    switch (e.kind) {
        case 'p':
            return Press(e.fingerId, e.position);
        case 'm':
            return MoveTo(e.fingerId, e.position);
        case 'r':
            return Release(e.fingerId, e.position);
        case 'R':
            return Release(e.fingerId);
        default:
            return Cancel(e.fingerId);
    }
}

std::vector<TouchTracker::HeldFinger> TouchTracker::FingersDown() const {
    std::vector<HeldFinger> down;
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) down.push_back({t.fingerId, t.position});
    return down;
}

// Fingers return as Stationary rather than Began, so the game does not take them for new presses.
void TouchTracker::Restore(const std::vector<HeldFinger>& held) {
    queue_.clear();
    touches_.clear();
    for (const HeldFinger& finger : held)
        touches_.push_back({finger.fingerId, finger.position, {}, TouchPhase::Stationary});
}

const Touch* TouchTracker::Find(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* TouchTracker::FindLive(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void TouchTracker::Update() {
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> pending = std::move(queue_);
    // A moved-from vector has no promised content, so it is emptied before refused events go back
    // in.
    queue_.clear();
    // Press, release, press of one finger within a frame spreads over three: Began in the first,
    // Ended in the second, Began again in the third.
    std::vector<int> held;  // fingers whose later events wait, to keep their order
    for (const Event& e : pending) {
        const bool waiting = std::find(held.begin(), held.end(), e.fingerId) != held.end();
        if (waiting || !Apply(e)) {
            queue_.push_back(e);
            if (!waiting) held.push_back(e.fingerId);
        }
    }
}

bool TouchTracker::Apply(const Event& e) {
    Touch* t = FindLive(e.fingerId);
    if (Find(e.fingerId) && !t) return false;  // it left this frame: comes back next frame
    switch (e.kind) {
        case Kind::Press:
            if (t) {
                log::Warn("input: finger {} pressed while already down; taken as a move", e.fingerId);
                return Apply({Kind::Move, e.fingerId, e.position, true});
            }
            touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            return true;
        case Kind::Move:
            if (!t) return true;  // a finger we never saw go down
            if (t->position == e.position) return true;
            // Moves within a frame add up: from x = 10 to 14 and then to 11 leaves a delta of 1.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began outlasts a move in the same frame, or the game would miss the press.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        case Kind::Release:
        case Kind::Cancel:
            if (!t) return true;
            if (t->phase == TouchPhase::Began) return false;  // let the game see it down first
            if (e.hasPosition && t->position != e.position) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            t->phase = e.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

}  // namespace engine
