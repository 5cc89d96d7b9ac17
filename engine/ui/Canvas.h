// Canvas: the root of a UI, drawn over the world in screen space. It works in
// a reference space (1080 x 1920) scaled to fit the screen: the scale is the
// smaller of the two ratios, and the other direction gets more canvas units,
// so anchored elements follow the screen's edges.
//
// A strip along the bottom of the screen can be reserved (a banner shows in it):
// while it is, every canvas that does not draw over it is fitted into the rest
// of the screen above it, so that nothing it holds lies under the strip.
//
// Canvases are drawn by sortingOrder (lowest first); inside one, elements in
// hierarchy order, parents below their children. Inactive objects and
// disabled components are neither drawn nor touched.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/ScreenLayer.h"
#include "engine/ui/RectFrame.h"

namespace engine {

class Graphic;

class Canvas : public Component, public ScreenLayer {
public:
    Vector2 referenceResolution{1080, 1920};
    int sortingOrder = 0;
    bool overReservedStrip = false;  // drawn over the whole screen, the strip included

    // The height of the reserved strip, in canvas units of the whole screen; 0: none.
    static void ReserveBottomStrip(float units);
    static float reservedBottomStrip();
    // The strip in screen pixels.
    static float ReservedPixels();

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units.
    Vector2 size() const;
    RectFrame rootFrame() const;

    // Where elements outside any canvas are laid out: the reference space on this screen.
    static RectFrame DefaultFrame();
    static float DefaultScaleFactor();

    // Every drawable element, in drawing order, with its frame and the screen
    // rectangle it is clipped to (if a RectMask2D above it clips). Layout
    // groups and widgets bring their children up to date on the way.
    using Visitor = std::function<void(Graphic&, const RectFrame&, const std::optional<Rect>& clip)>;
    void Walk(const Visitor& visit);

    int layerOrder() const override { return sortingOrder; }
    void DrawLayer(DrawList& out) override;

    // Canvases in drawing order.
    static std::vector<Canvas*> InDrawingOrder();

    void OnActivated() override { AddLayer(); }
    void OnDeactivated() override { RemoveLayer(); }
};

}  // namespace engine
