// LineRenderer: a strip through two or more world points, its width and
// colour blended from the start to the end. By default its edges fade softly
// across the width (SpriteFactory::SoftStrip); give it a sprite to change that.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sprite/Sprite.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    float widthMultiplier = 1;
    float startWidth = 1, endWidth = 1;  // world units, before the multiplier
    Color startColor = Color::White();
    Color endColor = Color::White();
    BlendMode blend = BlendMode::Alpha;
    SpriteRef sprite;  // across the strip: v = 0 one edge, 1 the other

    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Out of range: logged and ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    void Draw(DrawList& out, const WorldView& view) const override;

private:
    std::vector<Vector3> positions_ = {{0, 0, 0}, {0, 1, 0}};
};

}  // namespace engine
