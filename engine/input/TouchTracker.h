// TouchTracker: turns finger events (from the window or injected by tests and
// the autopilot) into the frame's list of touches with their phases.
//
// Events queue up between frames and take effect in Update(), the frame's input
// phase. A finger that goes down and up between two frames is still seen as
// Began for one frame; its release waits for the next.
#pragma once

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

    std::vector<Touch> touches_;
    std::vector<Event> queue_;
};

}  // namespace engine
