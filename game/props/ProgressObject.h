#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// One object of a gauge: shown at its own scale, hidden at scale 0 and inactive.
class ProgressObject : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Show();
    void Hide();
    void ShowDirectly();
    void HideDirectly();
    void SetFallAnimation(engine::Transform* point, float power, int jumpCount);

protected:
    void Awake() override;

private:
    void Activate();

    tween::Tween scaleTween_;
    glm::vec3 scale_ { 1.0f };
    bool fallAnim_ = false;
    engine::Ref<engine::Transform> fallPoint_;
    glm::vec3 localPos_ { 0.0f };
    float jumpPower_ = 0.0f;
    int jumpCount_ = 0;
};

} // namespace Game
