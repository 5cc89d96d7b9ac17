// TweenNode: what a Tween or Sequence handle points at. The TweenRunner plays the
// nodes that stand alone; a sequence plays the nodes appended to it.
#pragma once

#include <functional>

namespace engine::detail {

class TweenNode {
public:
    enum class Status { Running, Done, Ended };  // Ended: silently, without the callback

    virtual ~TweenNode() = default;

    // (Re)starts from the target's present value.
    virtual void Begin() = 0;
    // Plays on by `seconds`. When done, `leftover` holds the part of `seconds`
    // that was not needed.
    virtual Status Advance(double seconds, double& leftover) = 0;
    // Ends it without the callback.
    virtual void Kill();
    // Ends it and runs the callback, once.
    void Complete();

    bool ended() const { return killed_ || finished_; }
    bool killed() const { return killed_; }

    std::function<void()> onComplete;
    bool nested = false;   // played by a sequence
    bool playing = false;  // handed to the runner

protected:
    bool killed_ = false;
    bool finished_ = false;
};

}  // namespace engine::detail
