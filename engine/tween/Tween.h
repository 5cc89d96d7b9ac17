// Tween: a handle to a running tween (or, through Sequence, a sequence of them).
// Handles are cheap to copy and always safe to use: once the tween has ended
// (completed, killed, or its target destroyed) every call is a no-op.
//
// Callbacks run in the tween pass, only when the tween completes. A tween whose
// target is destroyed ends silently, without its callback; a callback that
// touches other objects should hold them as Ref, like any code that runs later.
#pragma once

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenNode;
}

class Tween {
public:
    Tween() = default;  // no tween

    // Replaces the completion callback.
    Tween& OnComplete(std::function<void()> callback);
    // Ends it where it is, without the callback.
    void Kill();
    // Neither completed, killed nor stopped by a lost target.
    bool IsActive() const;

    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    const std::shared_ptr<detail::TweenNode>& node() const { return node_; }

protected:
    std::shared_ptr<detail::TweenNode> node_;
};

}  // namespace engine
