// Image: a sprite, or a plain colour without one, stretched over the
// element's rectangle. A filled image shows only the left fillAmount of itself
// (bars); preserveAspect fits the sprite inside the rectangle unstretched.
#pragma once

#include "engine/render/sprite/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    SpriteRef sprite;
    Type type = Type::Simple;
    float fillAmount = 1;  // 0..1, Filled only: from the left edge
    bool preserveAspect = false;

    void DrawWidget(DrawList& out, const RectFrame& frame, float scale, const std::optional<Rect>& clip) override;
};

}  // namespace engine
