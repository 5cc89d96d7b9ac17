// LinearMotion: moves its object at a steady speed along one of its own
// directions; the object's rotation decides where that points in the world.
//
// A motion has no per-frame hook of its own. The Core moves every active motion
// in one pass over a dense list, right after the per-frame hooks, with the speed
// and the heading each has then: thousands of bullets cost one tight loop rather
// than a call each. Like a per-frame hook, a motion moves from the frame of its
// first-frame call on, and one activated during the frame's hooks waits for the
// next frame.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class LinearMotion : public Component {
public:
    enum class Axis : uint8_t { Up, Left };

    float speed = 0;  // world units per second along the axis; negative moves the other way

protected:
    explicit LinearMotion(Axis axis) : axis_(axis) {}

private:
    friend class Core;

    void Move(float deltaTime) {
        Transform& t = gameObject().transform();
        t.Translate((axis_ == Axis::Up ? t.up() : t.left()) * (speed * deltaTime));
    }

    Axis axis_;
    int motionSlot_ = -1;  // in the Core's motion list
};

}  // namespace engine
