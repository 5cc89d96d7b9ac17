// Graphic: a UI element that draws something in its rectangle (an image, a
// text). Its colour is what the game sets and fades; a button's state tint
// multiplies it when drawn, without changing it.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/backend/DrawList.h"
#include "engine/ui/RectFrame.h"

namespace engine {

class Graphic : public Component, public Tintable {
public:
    // Takes touches: covers what lies below it, and lets a button on it or
    // above it in the hierarchy be pressed.
    bool raycastTarget = true;

    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color drawnColor() const { return color_ * stateTint_; }

    // Adds this element to the frame; `scale` is screen pixels per canvas unit.
    virtual void DrawWidget(DrawList& out, const RectFrame& frame, float scale, const std::optional<Rect>& clip) = 0;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
};

}  // namespace engine
