// A drifting group of background planets that goes once its planets are gone.
#pragma once

#include "engine/core/Core.h"

namespace game {

// Planets_Parent: the parent of a planet.
class Planets_Parent : public engine::Component {
public:
    float speed = 0;
    void OnFrame() override {
        transform().Translate(transform().up() * (speed * engine::Time::deltaTime()));
        if (transform().childCount() == 0) engine::Destroy(gameObject());
    }
};

}  // namespace game
