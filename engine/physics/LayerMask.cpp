/*
 * Answers layer name questions from the running world's table; without a world, lookups log an
 * error and give -1, an empty string or an empty mask.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
LayerNames* Names() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) log::Error("layer names asked for with no game running");
    return world ? &world->layerNames() : nullptr;
}
}  // namespace

void LayerMask::DefineLayer(int layer, std::string name) {
    if (LayerNames* names = Names()) names->Define(layer, std::move(name));
}

int LayerMask::NameToLayer(std::string_view name) {
    LayerNames* names = Names();
    const int layer = names ? names->Find(name) : -1;
    // With no world the error is already logged, so this stays quiet.
    if (layer < 0 && names) log::Warn("no layer is named '{}'", name);
    return layer;
}

std::string LayerMask::LayerToName(int layer) {
    LayerNames* names = Names();
    return names ? names->Name(layer) : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Layers 1 and 3 give 2 | 8 = 10; unsigned, so that layer 31 can be shifted to the top bit.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

}  // namespace engine
