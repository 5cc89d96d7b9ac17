// SequenceNode: tweens played one after another. Time left over when one ends
// goes to the next in the same update, so a sequence lasts exactly the sum of its
// parts. Each part starts from its target's value at the moment it begins.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode : public TweenNode {
public:
    void Append(std::shared_ptr<TweenNode> step) { steps_.push_back(std::move(step)); }

    void Begin() override;
    Status Advance(double seconds, double& leftover) override;
    void Kill() override;

private:
    std::vector<std::shared_ptr<TweenNode>> steps_;
    std::size_t current_ = 0;
    bool stepBegun_ = false;
};

}  // namespace engine::detail
