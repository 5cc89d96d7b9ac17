// ModalLayer: a layer over the whole screen (an ad card, the leaderboard) that
// takes the back button from the screen under it while it shows, and closes on
// it when it allows closing. Its backdrop takes the touches.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/BackKeyHold.h"

namespace content {

class ModalLayer : public engine::Component {
public:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    virtual bool closable() const { return true; }
    // Removes the layer; once.
    virtual void Close();

protected:
    bool closed() const { return closed_; }

private:
    engine::BackKeyHold backKey_;
    bool closed_ = false;
};

}  // namespace content
