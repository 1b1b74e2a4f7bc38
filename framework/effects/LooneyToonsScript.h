#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The circle wipe between levels: its element's width closes to 0 and opens back.
class LooneyToonsScript : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Raises LevelFinish (finishGame) or LevelRestart once the circle has closed.
    void CloseTheCircle(float appearTime, bool finishGame);
    void OpenTheCircle(float disappearTime);

    engine::Ref<engine::RectTransform> looneyToonsTransition;

protected:
    void Awake() override;

private:
    tween::Tween WidthTo(float width, float duration);

    float ltTransitionWidth_ = 0.0f;
    tween::Tween currentTransitionTween_;
};

} // namespace KV
