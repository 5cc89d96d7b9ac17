// TouchTracker: turns finger events (from the window or injected by tests and
// the autopilot) into the frame's list of touches with their phases.
//
// Events queue up between frames and take effect in Update(), the frame's input
// phase. A finger that goes down and up between two frames is still seen as
// Began for one frame; its release waits for the next.
#pragma once

#include <utility>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class TouchTracker {
public:
    void Press(int fingerId, Vector2 position);
    void MoveTo(int fingerId, Vector2 position);
    void Release(int fingerId, Vector2 position);
    void Release(int fingerId);  // where the finger last was
    void Cancel(int fingerId);

    // Applies the queued events: the frame's input phase.
    void Update();

    // A finger event as it was queued, for a run's record of its inputs.
    struct Queued {
        char kind;  // 'p' press, 'm' move, 'r' release, 'R' release where it was, 'c' cancel
        int fingerId;
        Vector2 position;
    };
    // While on, every event queued is also kept until taken; turning it on
    // keeps the events still waiting for the next frame.
    void SetRecording(bool on);
    std::vector<Queued> TakeRecorded() { return std::exchange(recorded_, {}); }
    // Queues a recorded event again.
    void Replay(const Queued& event);

    // A finger down, where it is: what a recording starts from.
    struct HeldFinger {
        int fingerId;
        Vector2 position;
    };
    // The fingers down now, in the order they went down.
    std::vector<HeldFinger> FingersDown() const;
    // Exactly these fingers down, as if since before (the game sees them stay,
    // not begin), and no other finger or waiting event: the state a recording
    // started from, for its playback.
    void Restore(const std::vector<HeldFinger>& held);

    // Touches in the order their fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* Find(int fingerId) const;

private:
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        int fingerId;
        Vector2 position;
        bool hasPosition;
    };

    Touch* FindLive(int fingerId);
    // False when the event has to wait for the next frame.
    bool Apply(const Event& e);
    void Queue(Kind kind, int fingerId, Vector2 position, bool hasPosition);
    void Keep(const Event& e);

    std::vector<Touch> touches_;
    std::vector<Event> queue_;
    bool recording_ = false;
    std::vector<Queued> recorded_;
};

}  // namespace engine
