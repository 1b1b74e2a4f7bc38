#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 object layers; layer 0 is "Default". Masks have bit n set for layer n.
class LayerTable {
public:
    LayerTable();

    void Define(int layer, std::string name);
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    // Empty for a layer without a name.
    std::string LayerToName(int layer) const;
    uint32_t Mask(std::initializer_list<std::string_view> names) const;
    static bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer & 1u); }

private:
    std::array<std::string, 32> names_;
};

} // namespace engine
