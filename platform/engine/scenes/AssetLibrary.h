#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/scenes/DataAsset.h"
#include "platform/engine/scenes/Prefab.h"

namespace engine {

class Engine;

// Data assets (content/assets/Name.json: {"type": "RegisteredType", field: value, ...}) and
// prefabs (content/prefabs/Name.json: one object), each read once on first use and kept.
class AssetLibrary {
public:
    AssetLibrary(Engine& engine, std::filesystem::path contentDir);

    // nullptr, logged, when it is missing or unreadable.
    DataAsset* Get(std::string_view name);
    template<class T> T* Get(std::string_view name) { return dynamic_cast<T*>(Get(name)); }
    // Invalid, logged, when it is missing or unreadable.
    Prefab GetPrefab(std::string_view name);

    // Assets and prefabs made in code, found by name like those from files.
    DataAsset& Add(std::string name, std::unique_ptr<DataAsset> asset);
    void AddPrefab(std::string name, ContentDocument description);

private:
    DataAsset* Load(const std::string& name);

    Engine& engine_;
    std::filesystem::path contentDir_;
    std::unordered_map<std::string, std::unique_ptr<DataAsset>> assets_;
    std::unordered_map<std::string, Prefab> prefabs_;
};

} // namespace engine
