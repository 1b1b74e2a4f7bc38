/*
 * Turns four configured lists into maps and answers lookups by key. Initialize has to run before
 * the getters, which read only the maps and find nothing until then. Each kind has its own map, so
 * a sprite and a texture may share a key. Fill and Lookup carry the common work for all four.
 */
#include "framework/loading/AssetManager.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {
namespace {

// The entries of each of the asset's lists.
template<class V> void DescribeEntry(engine::ComponentRegistry& registry, std::string name)
{
    registry.AddRecord<Data::DictionaryData<V>>(std::move(name))
        .Field("key", &Data::DictionaryData<V>::key)
        .Field("value", &Data::DictionaryData<V>::value);
}

template<class V, class Record>
void Fill(
    std::map<std::string, V>& map, const std::vector<Record>& records, const char* kind, const AssetManager& owner)
{
    // emplace leaves an existing key untouched and reports false. For the keys a, b, a the map
    // keeps the first a and b, and the second a is logged. Values are copied, so later edits to
    // the lists do not reach the maps.
    for (const Record& record : records)
        if (!map.emplace(record.key, record.value).second)
            engine::Console::Error(std::string("AssetManager: ") + kind + " key '" + record.key +
                    "' is listed twice; the first entry is kept",
                &owner);
}

template<class V> const V* Lookup(const std::map<std::string, V>& map, const std::string& key)
{
    auto found = map.find(key);
    // Points into the map, so the result is valid only as long as that entry exists.
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void AssetManager::Initialize()
{
    // The maps are not cleared first, so a second call would report every listed key as a repeat
    // and keep the old values.
    Fill(sprites, spriteData, "sprite", *this);
    Fill(templates, templateData, "template", *this);
    Fill(materials, materialData, "material", *this);
    Fill(textures, textureData, "texture", *this);
}

std::optional<std::string> AssetManager::GetSprite(const std::string& key) const
{
    const std::string* found = Lookup(sprites, key);
    // Returns a copy, unlike GetTemplate, whose pointer refers to the prefab held in this asset's
    // map.
    return found ? std::optional<std::string>(*found) : std::nullopt;
}

const engine::Prefab* AssetManager::GetTemplate(const std::string& key) const
{
    return Lookup(templates, key);
}

engine::Material* AssetManager::GetMaterial(const std::string& key) const
{
    const auto* found = Lookup(materials, key);
    // The map stores a Ref, so a found entry is unwrapped to the plain pointer.
    return found ? found->Get() : nullptr;
}

engine::Texture* AssetManager::GetTexture2D(const std::string& key) const
{
    const auto* found = Lookup(textures, key);
    return found ? found->Get() : nullptr;
}

void AssetManager::Describe(engine::ComponentRegistry& registry)
{
    // Each list's entry type is registered as a record of its own, ahead of the asset whose fields
    // use it.
    DescribeEntry<std::string>(registry, "DictionaryData<string>");
    DescribeEntry<engine::Prefab>(registry, "DictionaryData<Prefab>");
    DescribeEntry<engine::Ref<engine::Material>>(registry, "DictionaryData<Material>");
    DescribeEntry<engine::Ref<engine::Texture>>(registry, "DictionaryData<Texture>");
    registry.AddAsset<AssetManager>("AssetManager")
        .Field("spriteData", &AssetManager::spriteData)
        .Field("templateData", &AssetManager::templateData)
        .Field("materialData", &AssetManager::materialData)
        .Field("textureData", &AssetManager::textureData);
}

} // namespace KV
