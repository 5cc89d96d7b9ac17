// LayerMatrix: which of the 32 layers meet which. Symmetric; every pair meets
// until told otherwise.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;
    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kLayers; }

    LayerMatrix() { rows_.fill(~0u); }

    // Both layers must be valid (IsLayer).
    void Set(int a, int b, bool meet) {
        if (meet) {
            rows_[a] |= Bit(b);
            rows_[b] |= Bit(a);
        } else {
            rows_[a] &= ~Bit(b);
            rows_[b] &= ~Bit(a);
        }
    }
    bool Get(int a, int b) const { return (rows_[a] & Bit(b)) != 0; }
    // The layers that `layer` meets, one bit each.
    uint32_t Row(int layer) const { return rows_[layer]; }

private:
    static constexpr uint32_t Bit(int layer) { return 1u << layer; }
    std::array<uint32_t, kLayers> rows_;
};

}  // namespace engine
