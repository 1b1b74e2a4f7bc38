/*
 * Registers the asset type with its two fields, so that the registry knows them by name.
 */
#include "framework/utility/FloatVariable.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void FloatVariable::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<FloatVariable>("FloatVariable")
        .Field("variableName", &FloatVariable::variableName)
        .Field("value", &FloatVariable::value);
}

} // namespace KV
