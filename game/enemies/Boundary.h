// Boundary: a box trigger one and a half times the visible screen; objects that
// leave it are recycled or destroyed by their tag.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Boundary : public engine::Component {
public:
    void OnFirstFrame() override;
    void OnTriggerEnd(engine::Collider2D& other) override;
    void ResizeCollider();

private:
    engine::Ref<engine::BoxCollider2D> boundareCollider;
};

}  // namespace game
