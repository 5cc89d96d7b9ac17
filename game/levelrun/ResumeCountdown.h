// ResumeCountdown: a run the player leaves (the window loses its focus or is
// minimised, the phone takes the screen) pauses through the pause panel; when
// the player comes back, the panel gives way to a countdown over the frozen
// field, and play resumes at its end, so that nobody is hit before they have
// their finger back on the ship. A pause the player opened stays theirs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class ResumeCountdown : public engine::Component {
public:
    static constexpr double kSeconds = 3;

    engine::Ref<engine::Text> digits;  // set in the scene; shown only while counting

    void OnFirstFrame() override;
    void OnFrame() override;
    bool counting() const { return counting_; }

private:
    void Leave();
    engine::Routine CountDown();
    void ShowDigits(bool shown);

    bool pausedByLeaving_ = false;
    bool counting_ = false;
    engine::RoutineHandle countdown_;
};

}  // namespace game
