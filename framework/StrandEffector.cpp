/*
 * Publishes this object's position on each update as the global shader vector EffectorPosition,
 * with w set to 0.
 */
#include "framework/StrandEffector.h"

#include "platform/engine/Shader.h"

namespace KV::Utility {

void StrandEffector::Update() { engine::Shader::SetGlobalVector("EffectorPosition", glm::vec4(GetTransform().Position(), 0.0f)); }

} // namespace KV::Utility
