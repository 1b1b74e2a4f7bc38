/*
 * Waits for an animator's bool, then counts game time and runs the actions once. The start is
 * latched, so clearing the bool or disabling the animator later doesn't stop the count.
 */
#include "platform/engine/render/AnimationEvent.h"

#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void AnimationEvent::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<AnimationEvent>("AnimationEvent")
        .Field("animator", &AnimationEvent::animator)
        .Field("parameter", &AnimationEvent::parameter)
        .Field("time", &AnimationEvent::time)
        .Field("actions", &AnimationEvent::actions);
}

void AnimationEvent::Update()
{
    if (fired_) return;
    if (!playing_) {
        Animator* clip = animator.Get();
        if (!clip || !clip->IsActiveAndEnabled() || !clip->GetBool(parameter)) return;
        playing_ = true;
    }
    // The starting frame's delta counts too, so a time of 0 fires in that same update.
    elapsed_ += Time().DeltaTime();
    if (elapsed_ < time) return;
    // Set before the actions run, so an update reached from within them can't fire again.
    fired_ = true;
    actions.Invoke();
}

} // namespace engine
