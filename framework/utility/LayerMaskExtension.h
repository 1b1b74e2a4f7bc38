#pragma once

#include <cstdint>

namespace KV {

// Bit n set: layer n is in the mask.
using LayerMask = uint32_t;

struct LayerMaskExtension {
    static bool Contains(LayerMask mask, int layer)
    {
        return layer >= 0 && layer < 32 && (mask & (LayerMask { 1 } << layer)) != 0;
    }
};

} // namespace KV
