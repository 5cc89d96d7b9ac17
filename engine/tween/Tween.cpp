/*
 * Every copy of a handle acts on one shared node, so killing through one ends it for all.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"

namespace engine {

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) node_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (node_) node_->Kill();
}

bool Tween::IsActive() const { return node_ && !node_->ended(); }

}  // namespace engine
