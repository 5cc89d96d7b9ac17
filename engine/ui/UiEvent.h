// UiEvent: the listeners a widget calls, in the order they were added (a
// button's onClick).
#pragma once

#include <functional>
#include <vector>

namespace engine {

class UiEvent {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke() const {
        // A listener may add or remove listeners: call the ones there were.
        const auto now = listeners_;
        for (const auto& f : now) f();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
