#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/objects/Ref.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {

class ComponentRegistry;

struct ExposedParameter {
    static void Describe(ComponentRegistry& registry);

    std::string name;
    float value = 0.0f;
};

// The mixer asset: only parameters it exposes can be read and set from code. Every accepted
// write is recorded for tests.
class AudioMixer final : public DataAsset {
public:
    static void Describe(ComponentRegistry& registry);

    AudioMixer() = default;
    explicit AudioMixer(std::vector<ExposedParameter> parameters) : parameters_(std::move(parameters)) { }

    // False, and nothing changes, for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    const std::vector<std::pair<std::string, float>>& Writes() const { return writes_; }

private:
    // For both the const and the mutable mixer.
    template<class Self> static auto Find(Self& mixer, std::string_view name) -> decltype(mixer.parameters_.data())
    {
        for (auto& parameter : mixer.parameters_)
            if (parameter.name == name) return &parameter;
        return nullptr;
    }

    std::vector<ExposedParameter> parameters_;
    std::vector<std::pair<std::string, float>> writes_;
};

// An output of a mixer that sources play into.
class AudioMixerGroup final : public DataAsset {
public:
    static void Describe(ComponentRegistry& registry);

    AudioMixerGroup() = default;
    explicit AudioMixerGroup(AudioMixer& mixer) : mixer_(mixer) { }

    AudioMixer* Mixer() const { return mixer_.Get(); }

private:
    Ref<AudioMixer> mixer_;
};

} // namespace engine
