#pragma once

#include <string>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/scenes/ActionList.h"

namespace engine {

class ComponentRegistry;

// An event on an animation clip: the clip starts once the animator's bool `parameter` is true
// while the animator is enabled, and `time` seconds of game time into it the actions run, once.
class AnimationEvent final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    bool Fired() const { return fired_; }

    Ref<Animator> animator;
    std::string parameter;
    float time = 0.0f;
    ActionList actions;

protected:
    void Update() override;

private:
    bool playing_ = false;
    bool fired_ = false;
    float elapsed_ = 0.0f;
};

} // namespace engine
