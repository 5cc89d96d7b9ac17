#include "engine/tween/TweenNode.h"

#include <utility>

namespace engine::detail {

// Callbacks are dropped as soon as they cannot run any more: one that holds a
// handle to its own tween would otherwise keep it alive for ever.
void TweenNode::Kill() {
    killed_ = true;
    onComplete = nullptr;
}

void TweenNode::Complete() {
    if (ended()) return;
    finished_ = true;
    if (auto fn = std::exchange(onComplete, nullptr)) fn();
}

}  // namespace engine::detail
