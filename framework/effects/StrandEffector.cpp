/*
 * Copies the object's world position into shader state shared by the whole renderer.
 */
#include "framework/effects/StrandEffector.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include "platform/engine/render/Shader.h"

namespace KV::Utility {

void StrandEffector::Update()
{
    // There is one global value, so with several of these components the last update wins.
    engine::Shader::SetGlobalVector("EffectorPosition", glm::vec4(GetTransform().Position(), 0.0f));
}

void StrandEffector::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StrandEffector>("StrandEffector");
}

} // namespace KV::Utility
