// AppFocus: whether the player is with the game. The window losing its focus,
// being minimised or hidden, or the phone sending the app to the background
// takes it away; coming back gives it again. Changes queue up like touches and
// take effect in the frame's input phase, so that a run that records its
// inputs sees them in the same frame when it is played back.
#pragma once

namespace engine {

class AppFocus {
public:
    void Lose() { pending_ = false; }
    void Gain() { pending_ = true; }
    // The frame's input phase.
    void Update() {
        changed_ = pending_ != focused_;
        focused_ = pending_;
    }
    bool focused() const { return focused_; }
    // The focus went or came back in this frame's input phase.
    bool changed() const { return changed_; }

private:
    bool pending_ = true;
    bool focused_ = true;
    bool changed_ = false;
};

}  // namespace engine
