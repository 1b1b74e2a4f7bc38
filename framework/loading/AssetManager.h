#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/utility/DictionaryData.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/scenes/DataAsset.h"
#include "platform/engine/scenes/Prefab.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Sprites, templates, materials and textures by key. A key repeated within one kind is a
// data error: it is logged and the first entry kept.
class AssetManager : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();

    // Nothing for an absent key.
    std::optional<std::string> GetSprite(const std::string& key) const;
    const engine::Prefab* GetTemplate(const std::string& key) const;
    engine::Material* GetMaterial(const std::string& key) const;
    engine::Texture* GetTexture2D(const std::string& key) const;

    std::vector<Data::DictionaryData<std::string>> spriteData;
    std::vector<Data::DictionaryData<engine::Prefab>> templateData;
    std::vector<Data::DictionaryData<engine::Ref<engine::Material>>> materialData;
    std::vector<Data::DictionaryData<engine::Ref<engine::Texture>>> textureData;

private:
    std::map<std::string, std::string> sprites;
    std::map<std::string, engine::Prefab> templates;
    std::map<std::string, engine::Ref<engine::Material>> materials;
    std::map<std::string, engine::Ref<engine::Texture>> textures;
};

} // namespace KV
