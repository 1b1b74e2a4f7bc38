#pragma once

#include <string>
#include <vector>

#include "framework/boot/IInitializable.h"
#include "game/effects/ParquetTextureData.h"
#include "game/effects/WallColorData.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Puts the colours chosen in the shop on the house's shared materials and hands the painting
// colours to the vehicles, before the construction starts.
class BundleLoader : public engine::Behaviour, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;

    engine::Ref<engine::Material> parquetMaterial;
    engine::Ref<engine::Material> marbleMaterial;
    engine::Ref<engine::Material> wallMaterial;
    std::vector<engine::Ref<ParquetTextureData>> parquets;
    std::string parquetSaveName;
    std::vector<engine::Ref<WallColorData>> colors;
    std::string colorSaveName;
};

} // namespace Game
