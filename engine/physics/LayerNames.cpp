/*
 * Keeps one name per layer, searched from layer 0 up; definitions that would repeat a name are
 * refused, so a name leads to one layer.
 */
#include "engine/physics/LayerNames.h"

#include "engine/core/Log.h"

namespace engine {

LayerNames::LayerNames() { names_[0] = "Default"; }

bool LayerNames::Define(int layer, std::string name) {
    if (!LayerMatrix::IsLayer(layer)) {
        log::Error("layer {} for '{}' is outside 0..{}", layer, name, LayerMatrix::kLayers - 1);
        return false;
    }
    // Clearing skips the search, and a layer may be given its own name again.
    if (const int other = name.empty() ? -1 : Find(name); other >= 0 && other != layer) {
        log::Error("layer name '{}' is already layer {}", name, other);
        return false;
    }
    names_[layer] = std::move(name);
    return true;
}

int LayerNames::Find(std::string_view name) const {
    if (name.empty()) return -1;
    for (int l = 0; l < LayerMatrix::kLayers; ++l)
        if (names_[l] == name) return l;
    return -1;
}

const std::string& LayerNames::Name(int layer) const {
    // Static, because a reference to it is returned.
    static const std::string kNone;
    return LayerMatrix::IsLayer(layer) ? names_[layer] : kNone;
}

}  // namespace engine
