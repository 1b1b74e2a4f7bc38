#pragma once

#include <string_view>
#include <vector>

#include "framework/boot/PrefData.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

enum class PrefStringID { string1 };
enum class PrefFloatID { float1 };
enum class PrefIntID { int1 };

// Typed saved preferences listed in a data asset: each record is found by the name of its
// identifier and keeps its value in memory and in the saved preferences under that name.
class PrefsManager : public engine::DataAsset {
public:
    // The first initialised registry; nullptr before.
    static PrefsManager* Instance();

    // Loads every record from the saved preferences, writing its default back when missing.
    void Initialize();

    void SetString(PrefStringID id, std::string value);
    void SetFloat(PrefFloatID id, float value);
    void SetInt(PrefIntID id, int value);
    // The record's value, or the type's empty value (logged) when no record bears the name.
    std::string GetString(PrefStringID id) const;
    float GetFloat(PrefFloatID id) const;
    int GetInt(PrefIntID id) const;

    static void Describe(engine::ComponentRegistry& registry);

    std::vector<PrefStringData> stringPrefs;
    std::vector<PrefFloatData> floatPrefs;
    std::vector<PrefIntData> intPrefs;
};

} // namespace KV
