// BackKeyHold: what a layer over the screen (a panel, a prompt, a card) keeps to
// take the back key from the screen under it while it shows. However often it
// is set, it holds the key once and lets it go once.
#pragma once

#include "engine/input/Input.h"

namespace engine {

class BackKeyHold {
public:
    void Set(bool on) {
        if (on == held_) return;
        held_ = on;
        on ? Input::HoldBack() : Input::LetBack();
    }
    bool held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace engine
