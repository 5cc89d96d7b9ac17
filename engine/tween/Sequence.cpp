/*
 * Builds a sequence on the node that Tween's handle already shares. Append hands over parts that
 * the runner may be playing by then, and nothing advances them until Play gives the sequence's own
 * node to the runner.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Sequence::Sequence() : Tween(std::make_shared<detail::SequenceNode>()) {}

Sequence& Sequence::Append(const Tween& tween) {
    const auto& part = tween.node();
    // The order matters: an empty handle has no node, and IsActive must turn it away before `part`
    // is dereferenced.
    const char* refusal = !IsActive()                                       ? "the sequence has ended"
                          : !tween.IsActive()                               ? "the tween has ended"
                          : part->nested                                    ? "the tween is in a sequence already"
                          : dynamic_cast<detail::SequenceNode*>(part.get()) ? "sequences do not nest"
                                                                            : nullptr;
    if (refusal) {
        log::Warn("tween sequence: cannot append, {}", refusal);
        return *this;
    }
    // The runner skips and drops nodes with this flag, so the part is not advanced twice.
    part->nested = true;
    static_cast<detail::SequenceNode&>(*node_).Append(part);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::Play() {
    if (!IsActive()) return *this;
    // Without a runner the sequence stays active and can be played later.
    if (TweenRunner* runner = TweenRunner::Current())
        runner->Play(node_);
    else
        log::Error("tween sequence: no game is running; it cannot play");
    return *this;
}

}  // namespace engine
