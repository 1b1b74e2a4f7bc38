#include "platform/engine/audio/AudioMixer.h"

namespace engine {

bool AudioMixer::SetFloat(std::string_view name, float value)
{
    ExposedParameter* parameter = Find(*this, name);
    if (!parameter) return false;
    parameter->value = value;
    writes_.emplace_back(parameter->name, value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const
{
    const ExposedParameter* parameter = Find(*this, name);
    if (!parameter) return false;
    value = parameter->value;
    return true;
}

} // namespace engine
