// LayerNames: the names of the 32 layers. Layer 0 is "Default"; the others have
// no name until the game gives them one.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/physics/LayerMatrix.h"

namespace engine {

class LayerNames {
public:
    LayerNames();

    // Names a layer (an empty name clears it). A name already used by another
    // layer, or a layer outside 0..31, is refused with a log line.
    bool Define(int layer, std::string name);
    // The layer of that name, or -1.
    int Find(std::string_view name) const;
    // The layer's name, empty when it has none.
    const std::string& Name(int layer) const;

private:
    std::array<std::string, LayerMatrix::kLayers> names_;
};

}  // namespace engine
