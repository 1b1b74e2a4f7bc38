#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "framework/audio/AudioID.h"
#include "framework/input/InteractiveTrigger.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/ActionList.h"
#include "platform/tween/Ease.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// A piece of the house that is in the scene from the start, hidden, and revealed with small
// animations when a vehicle passes over it, or put straight into its end pose on restore.
class HiddenObject : public KV::InteractiveTrigger {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Show();
    void ShowDirectly();
    void Interact(engine::Collider& other) override;
    // Authoring tool: wraps this object in a new one of the same name, pose and parent that
    // carries a HiddenObject revealing it; this object becomes "HiddenObject" and this
    // component goes.
    void SetMeHiddenObject();

    bool Loaded() const { return loaded_; }

    bool setupTrigger = false;
    std::string targetTag;
    engine::Ref<engine::Transform> hiddenObject;
    bool scaleAnimation = true;
    glm::vec3 scale { 1.0f };
    float scaleDuration = 0.3f;
    bool setStartScale = true;
    float startScale = 0.0f;
    tween::Ease scaleEase = tween::kDefaultEase;
    bool positionAnimation = false;
    bool setStartPosition = false;
    glm::vec3 startPosition { 0.0f };
    glm::vec3 position { 0.0f };
    float positionDuration = 0.3f;
    tween::Ease positionEase = tween::kDefaultEase;
    bool fallAnimation = false;
    float height = 0.0f;
    float fallDuration = 0.3f;
    tween::Ease fallEase = tween::kDefaultEase;
    bool rotationAnimation = false;
    glm::vec3 rotation { 0.0f };
    float rotationDuration = 0.3f;
    tween::Ease rotationEase = tween::kDefaultEase;
    bool haveSound = false;
    KV::AudioID sound = KV::AudioID::BrickBuilding;
    bool haveHaptic = false;
    engine::ActionList onStart;

protected:
    void Awake() override;

private:
    engine::Transform& Target();

    bool loaded_ = false;
    bool created_ = false;
    float currentY = 0.0f;
};

} // namespace Game
