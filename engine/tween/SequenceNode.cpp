#include "engine/tween/SequenceNode.h"

namespace engine::detail {

void SequenceNode::Begin() {
    current_ = 0;
    stepBegun_ = false;
}

// A part whose target is gone ends the whole sequence silently; a part killed on
// its own is skipped. A part's own callback may kill the sequence or append to it.
TweenNode::Status SequenceNode::Advance(double seconds, double& leftover) {
    while (current_ < steps_.size()) {
        std::shared_ptr<TweenNode> step = steps_[current_];
        if (step->ended()) {
            ++current_;
            stepBegun_ = false;
            continue;
        }
        if (!stepBegun_) {
            step->Begin();
            stepBegun_ = true;
        }
        double rest = 0;
        switch (step->Advance(seconds, rest)) {
            case Status::Running:
                return Status::Running;
            case Status::Ended:
                return Status::Ended;
            case Status::Done:
                break;
        }
        step->Complete();
        if (killed_) return Status::Ended;
        ++current_;
        stepBegun_ = false;
        seconds = rest;
    }
    leftover = seconds;
    return Status::Done;
}

void SequenceNode::Kill() {
    TweenNode::Kill();
    for (auto& step : steps_) step->Kill();
}

}  // namespace engine::detail
