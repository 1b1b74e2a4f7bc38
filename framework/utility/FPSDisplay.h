#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Frame rate averaged over `updateInterval`, optionally smoothed by a median estimate, shown on
// its own text as "60.00 FPS (16.7 ms)".
class FPSDisplay : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void ResetMedianAndAverage();
    // The caption for a rate; a rate of 0 shows a frame time of 0.
    static std::string Caption(float fps);

    float CurrentFPS() const { return currentFPS_; }
    float FPSMedian() const { return median_; }
    float FPSAverage() const { return average_; }

    float updateInterval = 0.5f;
    bool showMedian = false;
    float medianLearnrate = 0.05f;

protected:
    void Start() override;
    void Update() override;

private:
    void Measure();

    float accum_ = 0.0f;
    int frames_ = 0;
    float timeleft_ = 0.0f;
    float currentFPS_ = 0.0f;
    float median_ = 0.0f;
    float average_ = 0.0f;
    engine::Ref<engine::Text> uguiText_;
};

} // namespace KV::Utility
