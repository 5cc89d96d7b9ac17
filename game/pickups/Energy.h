// A unit of energy of the run: counted when the ship touches it, then back to
// the pool.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Energy : public engine::Component {
public:
    void OnTriggerBegin(engine::Collider2D& other) override;
};

}  // namespace game
