/*
 * Maps 32 layer slots to names and back, and combines names into bit masks; an index outside 0 to
 * 31 is refused or gives an empty name.
 */
#include "platform/engine/objects/LayerTable.h"

#include "platform/engine/loop/Console.h"

namespace engine {

LayerTable::LayerTable()
{
    names_[0] = "Default";
}

void LayerTable::Define(int layer, std::string name)
{
    if (layer < 0 || layer >= 32) {
        Console::Error("Layer " + std::to_string(layer) + " is outside 0 to 31");
        return;
    }
    names_[static_cast<size_t>(layer)] = std::move(name);
}

int LayerTable::NameToLayer(std::string_view name) const
{
    // Layers without a name hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    for (size_t layer = 0; layer < names_.size(); ++layer)
        if (names_[layer] == name) return static_cast<int>(layer);
    return -1;
}

std::string LayerTable::LayerToName(int layer) const
{
    return layer >= 0 && layer < 32 ? names_[static_cast<size_t>(layer)] : std::string();
}

uint32_t LayerTable::Mask(std::initializer_list<std::string_view> names) const
{
    uint32_t mask = 0;
    // Unknown names add no bit: names at layers 0 and 3 give 1 | 8 = 9.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace engine
