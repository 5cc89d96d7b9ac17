// BackKey: the phone's back button (Escape on the desktop). A press, from the
// window or injected, reads as down for the whole of the next frame, and for
// that frame only. A layer over the whole screen (an ad, a prompt) can hold the
// key while it shows: the screens under it then do not see it.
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

    // The press is spent: nothing reads it for the rest of the frame.
    void Take() { down_ = false; }
    void Hold() { ++holds_; }
    void Let() {
        if (holds_ > 0) --holds_;
    }
    bool held() const { return holds_ > 0; }

private:
    int holds_ = 0;
    bool pending_ = false;
    bool down_ = false;
};

}  // namespace engine
