// TweenRunner: the tween pass of a frame, after the animators. Plays every tween
// and sequence that stands alone, in the order they started, on game time: a
// frozen game (time scale 0) freezes them. Tweens started during the pass (from
// a completion callback) begin at the next one. There is one per running game
// (the Runtime owns it); the tween functions find it through Current().
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TweenNode;
}

class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner* Current() { return current_; }

    void Play(std::shared_ptr<detail::TweenNode> node);
    void Update(float gameSeconds);

    std::size_t count() const { return playing_.size(); }

private:
    static TweenRunner* current_;
    std::vector<std::shared_ptr<detail::TweenNode>> playing_;
};

}  // namespace engine
