/*
 * Registers the sound list as a data asset whose records are bound under the name "audioData".
 */
#include "framework/audio/ScriptableAudio.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void ScriptableAudio::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ScriptableAudio>("ScriptableAudio").Field("audioData", &ScriptableAudio::audioData);
}

} // namespace KV
