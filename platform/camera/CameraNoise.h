#pragma once

#include "platform/camera/CameraTypes.h"
#include "platform/engine/objects/Component.h"

namespace camera {

// A virtual camera's shake as two gains. Nothing is drawn, so the shake is only these values.
class CameraNoise final : public engine::Component {
public:
    static void Describe(engine::ComponentRegistry& registry);

    float AmplitudeGain() const { return amplitudeGain_; }
    void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
    float FrequencyGain() const { return frequencyGain_; }
    void SetFrequencyGain(float gain) { frequencyGain_ = gain; }

private:
    float amplitudeGain_ = 1.0f;
    float frequencyGain_ = 1.0f;
};

} // namespace camera
