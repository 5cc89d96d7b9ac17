// BackKey: the phone's back button (Escape on the desktop). A press, from the
// window or injected, reads as down for the whole of the next frame, and for
// that frame only.
#pragma once

namespace engine {

class BackKey {
public:
    void Press() { pending_ = true; }
    // The frame's input phase.
    void Update() {
        down_ = pending_;
        pending_ = false;
    }
    bool down() const { return down_; }

private:
    bool pending_ = false;
    bool down_ = false;
};

}  // namespace engine
