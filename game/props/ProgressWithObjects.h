#pragma once

#include <vector>

#include "game/props/ProgressObject.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A gauge shown as a number of visible objects, lowest first.
class ProgressWithObjects : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetMax(float max);
    void SetProgress(float progress);
    void FullProgress();
    void ResetProgress();
    void UpdateObjects();
    // Authoring: every active ProgressObject below becomes an object of the gauge, and the
    // objects are ordered by world height, lowest first (equal heights keep their order).
    void GetProgressObjects();
    void SortByHeight();

    int ObjectCount() const { return objectCount; }

    std::vector<engine::Ref<ProgressObject>> objects;
    float maxValue = 1.0f;
    bool fallAnimation = false;
    engine::Ref<engine::Transform> fallPoint;
    float jumpPower = 1.0f;
    int jumpCount = 1;
    float currentProgress = 0.0f;
    int objectCount = 0;

protected:
    void Awake() override;
};

} // namespace Game
