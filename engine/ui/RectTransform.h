// RectTransform: the rectangle of a UI element, laid out in its parent's.
//
// Anchors (0..1 of the parent's rectangle) pin the element: equal anchors pin
// a point, different ones stretch it with the parent. sizeDelta is the size
// beyond the anchored area (the plain size when the anchors are equal). The
// object's Transform localPosition is the anchored position: the pivot's
// offset from the anchors' reference point, in canvas units, so tweens and
// animations on the Transform move the element. localScale scales it about its
// pivot, children included; rotation is not applied to UI.
//
// Canvas units: the canvas's reference space (1080 x 1920 by default), origin
// at its lower-left corner, y up. Screen rectangles are in pixels, origin
// bottom-left, y up (as touches are).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectFrame.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Stretches over the whole parent, `inset` canvas units in from each side.
    void Stretch(float inset = 0);

    // The element's rectangle around its pivot, own units (x = -pivot.x * width).
    Rect rect() const { return frame().local; }
    Rect canvasRect() const { return frame().canvasRect(); }
    Rect screenRect() const;
    // The pivot on the screen, pixels.
    Vector2 screenPosition() const;

    // The canvas this element is drawn on, or nullptr.
    Canvas* canvas() const;
    // Laid out through every parent up to the canvas.
    RectFrame frame() const;
    // Laid out in a parent's frame.
    RectFrame FrameIn(const RectFrame& parent) const;
};

}  // namespace engine
