/*
 * Keeps three lists of typed preference records and resolves an identifier to its record by name.
 * Initialize has to run before the getters, since it fills the values in memory; after that, reads
 * come from memory and writes go to memory and the preference store together.
 */
#include "framework/boot/PrefsManager.h"

#include <string>

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {
namespace {

// A function-local static, so the handle is constructed on first use and does not depend on the
// start order of other globals.
engine::Ref<PrefsManager>& Shared()
{
    static engine::Ref<PrefsManager> instance;
    return instance;
}

// Ignores its argument because the enum has a single identifier; a second one would share this
// name until the overload tells them apart.
std::string_view NameOf(PrefStringID)
{
    return "string1";
}
std::string_view NameOf(PrefFloatID)
{
    return "float1";
}
std::string_view NameOf(PrefIntID)
{
    return "int1";
}

// Linear search where the first match wins, so a second record with the same name is never reached
// through an identifier. The result is const when the list is const.
template<class Records, class Id> auto* Find(Records& records, Id id)
{
    for (auto& record : records)
        if (record.PrefName == NameOf(id)) return &record;
    engine::Console::Error("PrefsManager: no preference record is named '" + std::string(NameOf(id)) + "'");
    // The cast gives both returns the same pointer type, as the deduced return type requires.
    // decltype does not evaluate front(), so an empty list is fine.
    return static_cast<decltype(&records.front())>(nullptr);
}

template<class Record, class Read> void Load(std::vector<Record>& records, Read read)
{
    engine::Preferences& prefs = engine::Prefs();
    for (Record& record : records) {
        // A saved value beats the default: with a default of 1 and a saved 3 the record gets 3.
        // Changing the default later affects just those players who have no saved key yet.
        if (prefs.HasKey(record.PrefName))
            record.val_ = read(prefs, record);
        else
            record.setVal(record.DefaultValue);
    }
}

} // namespace

PrefsManager* PrefsManager::Instance()
{
    return Shared().Get();
}

void PrefsManager::Initialize()
{
    // The first asset stays the shared one while its handle is valid; another asset initialised
    // later still loads its own records.
    if (!Shared()) Shared() = engine::Ref<PrefsManager>(this);
    Load(stringPrefs, [](engine::Preferences& prefs, const PrefStringData& r) { return prefs.GetString(r.PrefName); });
    Load(floatPrefs, [](engine::Preferences& prefs, const PrefFloatData& r) { return prefs.GetFloat(r.PrefName); });
    Load(intPrefs, [](engine::Preferences& prefs, const PrefIntData& r) { return prefs.GetInt(r.PrefName); });
}

void PrefsManager::SetString(PrefStringID id, std::string value)
{
    // An unmatched identifier has been logged by Find, and the write is then dropped.
    if (auto* record = Find(stringPrefs, id)) record->setVal(std::move(value));
}

void PrefsManager::SetFloat(PrefFloatID id, float value)
{
    if (auto* record = Find(floatPrefs, id)) record->setVal(value);
}

void PrefsManager::SetInt(PrefIntID id, int value)
{
    if (auto* record = Find(intPrefs, id)) record->setVal(value);
}

std::string PrefsManager::GetString(PrefStringID id) const
{
    const auto* record = Find(stringPrefs, id);
    // Returns a copy, so the text stays valid when the record is written later.
    return record ? record->val() : std::string();
}

float PrefsManager::GetFloat(PrefFloatID id) const
{
    const auto* record = Find(floatPrefs, id);
    // Before Initialize this yields 0 even for a record with another default, because val_ has not
    // been loaded.
    return record ? record->val() : 0.0f;
}

int PrefsManager::GetInt(PrefIntID id) const
{
    const auto* record = Find(intPrefs, id);
    // A 0 may be a stored value or a missing record; only the logged error tells them apart.
    return record ? record->val() : 0;
}

void PrefsManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<PrefsManager>("PrefsManager")
        .Field("stringPrefs", &PrefsManager::stringPrefs)
        .Field("floatPrefs", &PrefsManager::floatPrefs)
        .Field("intPrefs", &PrefsManager::intPrefs);
}

} // namespace KV
