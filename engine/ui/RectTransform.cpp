/*
 * Turns anchors, pivot, sizeDelta and the Transform's position and scale into a RectFrame. frame()
 * gathers the RectTransforms up to the nearest canvas, then applies FrameIn from the outermost
 * inwards, each result serving as parent of the next. Nothing is cached, so every call walks the
 * hierarchy again.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vector2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector3 old = transform().localPosition();
    // Only x and y belong to the layout; z is kept.
    transform().SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // A parent 200 wide with inset 10 gives 200 - 20 = 180.
    sizeDelta = {-2 * inset, -2 * inset};
    SetAnchoredPosition({0, 0});
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

RectFrame RectTransform::FrameIn(const RectFrame& parent) const {
    const Rect& p = parent.local;
    const Vector2 lo{p.min.x + anchorMin.x * p.width(), p.min.y + anchorMin.y * p.height()};
    const Vector2 hi{p.min.x + anchorMax.x * p.width(), p.min.y + anchorMax.y * p.height()};
    // With a parent from -100 to 100, anchors 0 and 1 and sizeDelta -20, lo is -100, hi is 100 and
    // the size 180; pivot 0.5 then gives a local range of -90 to 90.
    const Vector2 size = hi - lo + sizeDelta;
    const Vector2 reference{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    const Vector3 s = transform().localScale();
    RectFrame f;
    // Uses the parent's scale only, so an element's own scale leaves its pivot in place.
    f.origin = parent.ToCanvas(reference + anchoredPosition());
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    f.local = Rect::FromCorner({-pivot.x * size.x, -pivot.y * size.y}, size);
    return f;
}

RectFrame RectTransform::frame() const {
    // A canvas's own object takes the root frame; its anchors play no part.
    if (const auto* own = gameObject().GetComponent<Canvas>()) return own->rootFrame();
    // Elements between this one and the canvas, outermost first.
    std::vector<const RectTransform*> chain;
    const Canvas* root = nullptr;
    for (const GameObject* go = &gameObject(); go; go = go->parent()) {
        if (const auto* c = go->GetComponent<Canvas>()) {
            root = c;
            break;
        }
        if (const auto* rt = go->GetComponent<RectTransform>()) chain.push_back(rt);
    }
    RectFrame f = root ? root->rootFrame() : Canvas::DefaultFrame();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = (*it)->FrameIn(f);
    return f;
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    const float k = c ? c->scaleFactor() : Canvas::DefaultScaleFactor();
    return frame().screenRect(k);
}

Vector2 RectTransform::screenPosition() const {
    const Canvas* c = canvas();
    const float k = c ? c->scaleFactor() : Canvas::DefaultScaleFactor();
    return frame().origin * k;
}

}  // namespace engine
