#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/objects/Transform.h"
#include "platform/tween/Tween.h"

namespace Game {

// One object of a gauge: shown at its own scale, hidden at scale 0 and inactive.
class ProgressObject : public engine::Behaviour {
public:
    void Show();
    void Hide();
    void ShowDirectly();
    void HideDirectly();
    void SetFallAnimation(engine::Transform* point, float power, int jumpCount);

protected:
    void Awake() override;

private:
    void Activate();

    tween::Tween _scaleTween;
    glm::vec3 _scale{1.0f};
    bool _fallAnim = false;
    engine::Ref<engine::Transform> _fallPoint;
    glm::vec3 _localPos{0.0f};
    float _jumpPower = 0.0f;
    int _jumpCount = 0;
};

} // namespace Game
