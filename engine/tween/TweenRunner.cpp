/*
 * Holds the playing nodes and advances each once per Update. Ended and nested nodes are skipped
 * during the pass and removed after it.
 */
#include "engine/tween/TweenRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/tween/TweenNode.h"

namespace engine {

TweenRunner* TweenRunner::current_ = nullptr;

TweenRunner::TweenRunner() {
    if (current_) {
        std::fprintf(stderr, "engine: a second TweenRunner was created while one runs\n");
        std::abort();
    }
    current_ = this;
}

TweenRunner::~TweenRunner() {
    // Handles may outlive the runner; killing the nodes makes them report inactive and releases
    // their callbacks.
    for (auto& node : playing_) node->Kill();
    current_ = nullptr;
}

void TweenRunner::Play(std::shared_ptr<detail::TweenNode> node) {
    if (node->playing || node->ended()) return;
    node->playing = true;
    playing_.push_back(std::move(node));
}

void TweenRunner::Update(float gameSeconds) {
    if (gameSeconds <= 0) return;
    using Status = detail::TweenNode::Status;
    // The count is fixed up front, so nodes added by callbacks wait for the next pass.
    const std::size_t n = playing_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copying the pointer keeps the node alive if that addition reallocates the vector.
        std::shared_ptr<detail::TweenNode> node = playing_[i];  // a callback may add to the list
        if (node->ended() || node->nested) continue;
        double leftover = 0;
        switch (node->Advance(gameSeconds, leftover)) {
            case Status::Running:
                break;
            case Status::Done:
                node->Complete();
                break;
            case Status::Ended:
                // Marks the node as ended, so its handles turn inactive and the erase below
                // removes it.
                node->Kill();
                break;
        }
    }
    std::erase_if(playing_, [](const std::shared_ptr<detail::TweenNode>& node) {
        const bool gone = node->ended() || node->nested;
        if (gone) node->playing = false;
        return gone;
    });
}

}  // namespace engine
