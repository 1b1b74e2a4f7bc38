/*
 * Registers the scene reference with the component registry as a record holding its path.
 */
#include "framework/loading/SceneReference.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void SceneReference::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<SceneReference>("SceneReference").Field("scenePath", &SceneReference::scenePath);
}

} // namespace KV
