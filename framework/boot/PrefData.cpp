/*
 * Implements the saving half of the typed preferences. Each setVal updates the value in memory and
 * then passes it to the preference store under PrefName.
 */
#include "framework/boot/PrefData.h"

#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

namespace {

// Registers the name and the default but not val_, which is run-time state filled by loading or by
// setVal.
template<class Record> void DescribePref(engine::ComponentRegistry& registry, std::string name)
{
    registry.AddRecord<Record>(std::move(name))
        .Field("PrefName", &Record::PrefName)
        .Field("DefaultValue", &Record::DefaultValue);
}

} // namespace

template<> void PrefData<float>::setVal(float value)
{
    val_ = value;
    engine::Prefs().SetFloat(PrefName, val_);
}

template<> void PrefData<int>::setVal(int value)
{
    val_ = value;
    engine::Prefs().SetInt(PrefName, val_);
}

template<> void PrefData<std::string>::setVal(std::string value)
{
    val_ = std::move(value);
    // Saves from val_ because the parameter has been moved from and no longer holds the text
    // reliably.
    engine::Prefs().SetString(PrefName, val_);
}

void PrefFloatData::Describe(engine::ComponentRegistry& registry)
{
    DescribePref<PrefFloatData>(registry, "PrefFloatData");
}

void PrefIntData::Describe(engine::ComponentRegistry& registry)
{
    DescribePref<PrefIntData>(registry, "PrefIntData");
}

void PrefStringData::Describe(engine::ComponentRegistry& registry)
{
    DescribePref<PrefStringData>(registry, "PrefStringData");
}

} // namespace KV
