// Renderer: the base of everything drawn in the world (sprites, lines, particle
// systems, world texts). While active and enabled a renderer is drawn every
// frame: by sortingOrder, lowest first, and among equal orders in the order
// they were enabled.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/render/backend/DrawList.h"
#include "engine/render/camera/WorldView.h"

namespace engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;

    virtual void Draw(DrawList& out, const WorldView& view) const = 0;

    // Subclasses that take these hooks call them too.
    void OnActivated() override;
    void OnDeactivated() override;

    // The renderers to draw this frame, in drawing order; good until a
    // renderer is activated or deactivated.
    static std::span<const Renderer* const> InDrawingOrder();

protected:
    // The world corners (lower-left, lower-right, upper-right, upper-left) of a
    // box given in this object's local space.
    void LocalBoxToWorld(Vector2 lo, Vector2 hi, Vector2 (&corners)[4]) const;

private:
    uint64_t enabledSeq_ = 0;
    int slot_ = -1;
};

}  // namespace engine
