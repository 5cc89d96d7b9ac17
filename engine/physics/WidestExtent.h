// WidestExtent: the largest half-size, on each axis, of a set of shapes that come
// and go, kept without a walk over the set until the last of the widest leaves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/TriggerShape.h"

namespace engine {

class WidestExtent {
public:
    // While stale, the next Of counts afresh.
    void Add(Vector2 extent) {
        if (stale_) return;
        AddOn(x_, extent.x);
        AddOn(y_, extent.y);
    }
    void Remove(Vector2 extent) {
        if (stale_) return;
        RemoveFrom(x_, extent.x);
        RemoveFrom(y_, extent.y);
    }
    // `shapes` is the set as it now stands.
    Vector2 Of(std::span<const TriggerShape> shapes) {
        if (stale_) {
            x_ = y_ = {};
            stale_ = false;
            for (const TriggerShape& s : shapes) Add(s.extent);
        }
        return {x_.widest, y_.widest};
    }

private:
    struct Axis {
        float widest = 0;
        uint32_t count = 0;  // of the shapes that wide
    };
    static void AddOn(Axis& a, float e) {
        if (e > a.widest) a = {e, 0};
        a.count += e == a.widest;
    }
    // Once the last of the widest has left, the next Of walks the set.
    void RemoveFrom(Axis& a, float e) {
        if (e == a.widest && --a.count == 0) stale_ = true;
    }

    Axis x_, y_;
    bool stale_ = false;
};

}  // namespace engine
