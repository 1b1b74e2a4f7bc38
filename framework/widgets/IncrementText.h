#pragma once

#include <string>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A number that counts from one value to another in unscaled time, between two texts.
class IncrementText : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetValue(float from, float to);

    engine::Ref<engine::Text> myText;
    float duration = 1.0f;
    tween::Ease ease = tween::kDefaultEase;
    std::string before;
    std::string after;

private:
    tween::Tween incrementTween;
};

} // namespace KV
