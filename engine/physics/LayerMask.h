// LayerMask: layer names and masks of the running game. A mask has one bit per
// layer (bit n for layer n); -1 is every layer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kEverything = -1;
    static constexpr int kNothing = 0;

    // Names a layer for the running game (an empty name clears it).
    static void DefineLayer(int layer, std::string name);
    // The layer of that name, or -1 (logged) when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are logged and add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
