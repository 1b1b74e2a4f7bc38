#include "platform/engine/scenes/AssetLibrary.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/ErrorBoundary.h"
#include "platform/engine/scenes/ContentFile.h"
#include "platform/engine/scenes/SceneBuilder.h"

namespace engine {

AssetLibrary::AssetLibrary(Engine& engine, std::filesystem::path contentDir)
    : engine_(engine), contentDir_(std::move(contentDir))
{
}

DataAsset* AssetLibrary::Get(std::string_view name)
{
    std::string key(name);
    if (auto found = assets_.find(key); found != assets_.end()) return found->second.get();
    return Load(key);
}

DataAsset* AssetLibrary::Load(const std::string& name)
{
    auto file = ContentFile(contentDir_ / "assets", name);
    std::string error = "'" + name + "' is not a valid asset name";
    auto description = file ? ReadJsonFile(*file, error) : std::nullopt;
    const DataValue root = description ? DataValue::View(*description) : DataValue();
    if (!root.IsObject()) {
        Console::Error("Data asset '" + name + "' cannot be loaded: " + (description ? "it is not one object" : error));
        return nullptr;
    }
    const DataValue typeName = root.Find("type").value_or(DataValue());
    const TypeInfo* type = typeName.IsString() ? engine_.GetRegistry().Find(typeName.AsString()) : nullptr;
    if (!type || type->kind != TypeKind::Asset) {
        Console::Error("Data asset '" + name + "' has no registered asset \"type\"");
        return nullptr;
    }
    // Kept before its fields are read, so that assets naming each other find one another.
    DataAsset& asset = Add(name, type->makeAsset());
    SceneBuilder builder(engine_, "Data asset '" + name + "'", nullptr);
    engine_.GetRegistry().ReadFields(*type, asset, root, builder, { "type" });
    builder.Finish();
    Guarded(asset, "OnLoaded", [&] { asset.OnLoaded(); });
    return &asset;
}

Prefab AssetLibrary::GetPrefab(std::string_view name)
{
    std::string key(name);
    if (auto found = prefabs_.find(key); found != prefabs_.end()) return found->second;
    auto file = ContentFile(contentDir_ / "prefabs", name);
    std::string error = "'" + key + "' is not a valid prefab name";
    auto description = file ? ReadJsonFile(*file, error) : std::nullopt;
    if (!description || !DataValue::View(*description).IsObject()) {
        Console::Error("Prefab '" + key + "' cannot be loaded: " + (description ? "it is not one object" : error));
        return Prefab();
    }
    Prefab prefab(key, std::move(*description));
    prefabs_.emplace(key, prefab);
    return prefab;
}

DataAsset& AssetLibrary::Add(std::string name, std::unique_ptr<DataAsset> asset)
{
    asset->SetName(name);
    // Taken before ownership moves into the map. The asset stays at its heap address when the map
    // rehashes, but adding another under the same name destroys it.
    DataAsset& added = *asset;
    assets_[std::move(name)] = std::move(asset);
    return added;
}

void AssetLibrary::AddPrefab(std::string name, ContentDocument description)
{
    Prefab prefab(name, std::move(description));
    prefabs_[std::move(name)] = std::move(prefab);
}

} // namespace engine
