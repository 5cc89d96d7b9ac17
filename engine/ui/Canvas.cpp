/*
 * Fits canvases to the screen and walks their objects. FitScale gives the pixels per unit, from
 * which size and rootFrame derive the layout area above any reserved strip. Walk starts at that
 * frame and Visit descends from it, refreshing, clipping and visiting; drawing is one such
 * visitor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/backend/Screen.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr Vector2 kReference{1080, 1920};

float reservedStrip = 0;  // canvas units of the whole screen

// Pixels per canvas unit, fitting `reference` into the screen above `bottom` pixels.
float FitScale(Vector2 reference, float bottom = 0) {
    const float sx = static_cast<float>(Screen::width()) / std::max(reference.x, 1.0f);
    const float sy = std::max(static_cast<float>(Screen::height()) - bottom, 1.0f) / std::max(reference.y, 1.0f);
    return std::min(sx, sy);
}

// The rectangle is centred on its origin: for 1080 x 1920 the origin is (540, 960) and the corners
// lie at plus and minus that.
RectFrame FrameOfSize(Vector2 size) { return {size * 0.5f, {1, 1}, Rect::FromCorner(size * -0.5f, size)}; }

Vector2 ScreenInUnits(float scale) {
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

void Visit(GameObject& go, const RectFrame& frame, std::optional<Rect> clip, float scale,
           const Canvas::Visitor& visit) {
    // Refreshing comes first, since it may set tints drawn below or move children whose frames are
    // computed further down.
    for (const auto& c : go.components())
        if (auto* element = dynamic_cast<CanvasElement*>(c.get()); element && c->enabled()) element->Refresh();
    if (const auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        const Rect screen = frame.screenRect(scale);
        // Nested masks narrow the clip. It is passed by value, so a mask affects its own object
        // and descendants but not its siblings.
        clip = clip ? clip->Intersect(screen) : screen;
    }
    for (const auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visit(*g, frame, clip);
    for (std::size_t i = 0; i < go.childCount(); ++i) {
        GameObject& child = go.child(i);
        if (!child.activeInHierarchy()) continue;
        if (child.GetComponent<Canvas>()) continue;  // a canvas of its own draws itself
        const auto* rt = child.GetComponent<RectTransform>();
        Visit(child, rt && rt->enabled() ? rt->FrameIn(frame) : frame, clip, scale, visit);
    }
}

}  // namespace

void Canvas::ReserveBottomStrip(float units) { reservedStrip = std::max(units, 0.0f); }
float Canvas::reservedBottomStrip() { return reservedStrip; }
// Uses the default scale, not a canvas's own, so the strip has one pixel height for all canvases
// and scaleFactor can depend on it.
float Canvas::ReservedPixels() { return reservedStrip * DefaultScaleFactor(); }

float Canvas::scaleFactor() const { return FitScale(referenceResolution, overReservedStrip ? 0 : ReservedPixels()); }

// On a 1080 x 2400 screen with a strip of 600 units, the default scale is 1, so the strip takes
// 600 pixels. The canvas scale is then 1800 / 1920 = 0.9375, the screen 1152 x 2560 units and the
// strip 640, which leaves 1152 x 1920.
Vector2 Canvas::size() const {
    const float scale = scaleFactor();
    const Vector2 screen = ScreenInUnits(scale);
    return {screen.x, screen.y - (overReservedStrip ? 0 : ReservedPixels() / scale)};
}

RectFrame Canvas::rootFrame() const {
    RectFrame frame = FrameOfSize(size());
    // Lifts the centred frame by the strip's height, so its lower edge rests on top of the strip.
    if (!overReservedStrip) frame.origin.y += ReservedPixels() / scaleFactor();
    return frame;
}

RectFrame Canvas::DefaultFrame() { return FrameOfSize(ScreenInUnits(DefaultScaleFactor())); }
float Canvas::DefaultScaleFactor() { return FitScale(kReference); }

void Canvas::Walk(const Visitor& visit) { Visit(gameObject(), rootFrame(), std::nullopt, scaleFactor(), visit); }

void Canvas::DrawLayer(DrawList& out) {
    const float scale = scaleFactor();
    Walk([&](Graphic& g, const RectFrame& frame, const std::optional<Rect>& clip) {
        g.DrawWidget(out, frame, scale, clip);
    });
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> out;
    // Other kinds of screen layer share this list and are left out.
    for (ScreenLayer* layer : ScreenLayer::InDrawingOrder())
        if (auto* c = dynamic_cast<Canvas*>(layer)) out.push_back(c);
    return out;
}

}  // namespace engine
