/*
 * Turns each frame's touches into button presses and clicks. Began stores the button under the
 * finger in held_; Ended or Canceled takes it out again, and only Ended can click. Press, Release
 * and ShowPressed all find the button through ButtonAt, which builds on Hit, so they agree on what
 * a finger is over.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
const Touch* FindTouch(const std::vector<Touch>& touches, int fingerId) {
    for (const Touch& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}
}  // namespace

Graphic* PointerRouter::Hit(Vector2 p) {
    Graphic* top = nullptr;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        const float scale = canvas->scaleFactor();
        canvas->Walk([&](Graphic& g, const RectFrame& frame, const std::optional<Rect>& clip) {
            if (!g.raycastTarget) return;
            // A later match overwrites top, so the last graphic walked wins; this relies on the
            // walk going from back to front.
            if (frame.screenRect(scale).Contains(p) && (!clip || clip->Contains(p))) top = &g;
        });
    }
    return top;
}

Button* PointerRouter::ButtonAt(Vector2 p) {
    // Only the topmost graphic counts: one with no button blocks a button it covers.
    Graphic* g = Hit(p);
    if (!g) return nullptr;
    Button* b = g->gameObject().GetComponentInParent<Button>();
    return b && b->enabled() ? b : nullptr;
}

void PointerRouter::Update(const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                Press(t);
                break;
            case TouchPhase::Ended:
                Release(t, true);
                break;
            case TouchPhase::Canceled:
                Release(t, false);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    }
    // Runs after all presses and releases, so a finger lifted this frame no longer holds its
    // button down.
    ShowPressed(touches);
}

void PointerRouter::Press(const Touch& t) {
    Button* b = ButtonAt(t.position);
    if (!b || !b->interactable || !b->isActiveAndEnabled()) return;
    held_[t.fingerId] = Ref<Button>(b);
}

void PointerRouter::Release(const Touch& t, bool click) {
    auto it = held_.find(t.fingerId);
    if (it == held_.end()) return;
    Ref<Button> b = it->second;
    // Taken out before onClick runs, and also when the touch is canceled or ends elsewhere.
    held_.erase(it);
    if (click && b && b->interactable && b->isActiveAndEnabled() && ButtonAt(t.position) == b.get())
        b->onClick.Invoke();
}

// A held button looks pressed while one of its fingers is over it.
void PointerRouter::ShowPressed(const std::vector<Touch>& touches) {
    std::vector<Ref<Button>> now;
    for (const auto& [finger, b] : held_) {
        const Touch* t = FindTouch(touches, finger);
        if (b && t && ButtonAt(t->position) == b.get()) now.push_back(b);
    }
    for (const Ref<Button>& b : shownPressed_)
        if (b && std::find(now.begin(), now.end(), b) == now.end()) b->SetPressed(false);
    for (const Ref<Button>& b : now) b->SetPressed(true);
    shownPressed_ = std::move(now);
}

}  // namespace engine
