/*
 * Describes the variable assets to the registry and gives the three kinds their refresh from the
 * remote configuration. Each refresh passes the current value as the fallback, so a value taken
 * from an earlier refresh stays until a usable text replaces it.
 */
#include "framework/remote/ScriptableVariable.h"

#include "framework/remote/BoolVariable.h"
#include "framework/remote/FloatVariable.h"
#include "framework/remote/IntVariable.h"
#include "framework/remote/RemoteConfigManager.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void ScriptableVariable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ScriptableVariable>("ScriptableVariable")
        .Field("variableName", &ScriptableVariable::variableName);
}

void BoolVariable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<BoolVariable>("BoolVariable").Base<ScriptableVariable>().Field("value", &BoolVariable::value);
}

void FloatVariable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<FloatVariable>("FloatVariable").Base<ScriptableVariable>().Field("value", &FloatVariable::value);
}

void IntVariable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<IntVariable>("IntVariable").Base<ScriptableVariable>().Field("value", &IntVariable::value);
}

void BoolVariable::GetFromRemote()
{
    value = RemoteConfigManager::GetBoolConfig(variableName, value);
}

void FloatVariable::GetFromRemote()
{
    value = RemoteConfigManager::GetFloatConfig(variableName, value);
}

void IntVariable::GetFromRemote()
{
    // Renaming the asset therefore changes the key it is looked up under, while editing
    // variableName has no effect on this kind.
    value = RemoteConfigManager::GetIntConfig(Name(), value);
}

} // namespace KV
