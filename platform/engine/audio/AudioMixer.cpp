/*
 * Reads and writes mixer parameters by their exposed names and describes the mixer types to the
 * registry. An accepted SetFloat both changes the value and appends to the log, so Writes shows
 * the writes in order.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    // Find returns the first match, so among parameters with the same name only the first is
    // reached.
    ExposedParameter* parameter = Find(*this, name);
    if (!parameter) return false;
    parameter->value = value;
    // Logged even if the value is unchanged: setting 0.5 twice gives two entries.
    writes_.emplace_back(parameter->name, value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    const ExposedParameter* parameter = Find(*this, name);
    // On an unknown name `value` keeps what the caller put in it.
    if (!parameter) return false;
    value = parameter->value;
    return true;
}

void ExposedParameter::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<ExposedParameter>("ExposedParameter")
        .Field("name", &ExposedParameter::name)
        .Field("value", &ExposedParameter::value);
}

void AudioMixer::Describe(ComponentRegistry& registry)
{
    registry.AddAsset<AudioMixer>("AudioMixer").Field("exposedParameters", &AudioMixer::parameters_);
}

void AudioMixerGroup::Describe(ComponentRegistry& registry)
{
    registry.AddAsset<AudioMixerGroup>("AudioMixerGroup").Field("audioMixer", &AudioMixerGroup::mixer_);
}

} // namespace engine
