/*
 * Compares what a behaviour's object and flags call for with what its hooks have been told, and
 * calls the hooks that close the gap. Walks go parent first, an object's own components before its
 * children. State flags are set before the matching hook runs, so a hook that leads back into
 * Refresh finds that step already taken. Hooks run through Guarded, so one that throws does not
 * stop the walk.
 */
#include "platform/engine/objects/Lifecycle.h"

#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ErrorBoundary.h"

namespace engine {

void Lifecycle::Refresh(Object& root)
{
    bool active = root.IsLive() && root.ActiveInHierarchy();
    for (size_t i = 0; i < root.ComponentCount(); ++i)
        if (Behaviour* behaviour = root.ComponentAt(i).AsBehaviour()) {
            Refresh(*behaviour);
            // The call above stops routines only when it disables the behaviour; this also covers
            // one that was disabled before its object went inactive.
            if (!active) behaviour->StopAllRoutines();
        }
    for (size_t i = 0; i < root.ChildCount(); ++i)
        Refresh(root.ChildAt(i));
}

void Lifecycle::Refresh(Behaviour& behaviour)
{
    Object& object = behaviour.GetObject();
    auto objectActive = [&] { return object.IsLive() && object.ActiveInHierarchy(); };
    if (objectActive() && !behaviour.awake_ && !behaviour.destroying_) {
        behaviour.awake_ = true;
        Guarded(behaviour, "Awake", [&] { behaviour.Awake(); });
    }
    // Evaluated again because Awake may have deactivated the object or disabled the behaviour;
    // OnEnable is then skipped.
    bool wanted = objectActive() && behaviour.enabled_ && !behaviour.destroying_;
    FrameLoop& loop = Engine::Current().GetFrameLoop();
    if (wanted && !behaviour.enabledActive_) {
        behaviour.enabledActive_ = true;
        Object::HierarchyChanged();
        loop.Enabled(behaviour);
        Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    } else if (!wanted && behaviour.enabledActive_) {
        behaviour.enabledActive_ = false;
        Object::HierarchyChanged();
        ++behaviour.disableCount_;
        loop.Disabled(behaviour);
        Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
        behaviour.StopAllRoutines();
    }
}

void Lifecycle::ParentChanged(Object& root)
{
    if (!root.IsLive()) return;
    for (size_t i = 0; i < root.ComponentCount(); ++i)
        if (Behaviour* behaviour = root.ComponentAt(i).AsBehaviour(); behaviour && behaviour->awake_)
            Guarded(*behaviour, "OnTransformParentChanged", [&] { behaviour->OnTransformParentChanged(); });
    for (size_t i = 0; i < root.ChildCount(); ++i)
        ParentChanged(root.ChildAt(i));
}

void Lifecycle::Destroy(Object& root)
{
    // Marking the whole subtree first keeps anything in it from waking during teardown, and the
    // OnDisable calls of the subtree come before its first OnDestroy.
    MarkDestroying(root);
    Refresh(root);
    CallOnDestroy(root);
}

void Lifecycle::Destroy(Behaviour& behaviour)
{
    behaviour.destroying_ = true;
    Refresh(behaviour);
    // Refresh does nothing for a behaviour that was already disabled, so its routines are stopped
    // here.
    behaviour.StopAllRoutines();
    if (behaviour.awake_) Guarded(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
}

void Lifecycle::MarkDestroying(Object& root)
{
    root.destroying_ = true;
    for (size_t i = 0; i < root.ComponentCount(); ++i)
        root.ComponentAt(i).destroying_ = true;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        MarkDestroying(root.ChildAt(i));
}

void Lifecycle::CallOnDestroy(Object& root)
{
    // A behaviour that never woke gets no OnDestroy, so the hook can rely on Awake having been
    // called.
    for (size_t i = 0; i < root.ComponentCount(); ++i)
        if (Behaviour* behaviour = root.ComponentAt(i).AsBehaviour(); behaviour && behaviour->awake_)
            Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    for (size_t i = 0; i < root.ChildCount(); ++i)
        CallOnDestroy(root.ChildAt(i));
}

} // namespace engine
