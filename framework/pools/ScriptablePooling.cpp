/*
 * Registers the pool asset and its entry record, so that the list of pools, with the template,
 * name, count and return flag of each, can be filled from asset data under these field names.
 */
#include "framework/pools/ScriptablePooling.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void PoolObject::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<PoolObject>("PoolObject")
        .Field("objectTemplate", &PoolObject::objectTemplate)
        .Field("poolName", &PoolObject::poolName)
        .Field("objectCount", &PoolObject::objectCount)
        .Field("goBackOnDisable", &PoolObject::goBackOnDisable);
}

void ScriptablePooling::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ScriptablePooling>("ScriptablePooling").Field("poolObjects", &ScriptablePooling::poolObjects);
}

} // namespace KV
