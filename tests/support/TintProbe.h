// A component that only holds a colour, for tests of what animations and tweens
// do to Tintable targets.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tintable.h"

namespace testing_support {

class TintProbe : public engine::Component, public engine::Tintable {
public:
    engine::Color color() const override { return color_; }
    void SetColor(engine::Color c) override { color_ = c; }

private:
    engine::Color color_ = engine::Color::White();
};

}  // namespace testing_support
