// Anything drawn with a colour (sprites, UI images, texts): what animations and
// fades change.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace engine
