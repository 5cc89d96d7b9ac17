// The three ships of the hangar, and the ships of the game scene built from them.
#pragma once

#include <span>
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

// What sets one ship apart: its looks, its guns and how it handles.
struct ShipLook {
    const char* name;     // of its object in the game scene
    const char* nameKey;  // text key of the name the hangar shows
    const char* art;
    engine::Color flash;
    float laserRate, swirlRate, rocketRate;  // shots a second at power 1
    float pointerSpeed;                      // world units a second toward the finger
    engine::Vector2 hitBox;                  // world units
};

// By ship index.
std::span<const ShipLook> ShipLooks();

// The ships of the game scene, one per ship index, all inactive.
std::vector<engine::Ref<engine::GameObject>> BuildPlayerShips();

}  // namespace content
