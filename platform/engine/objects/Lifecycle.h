#pragma once

namespace engine {

class Behaviour;
class Object;

// Brings behaviours to the state their object and flags call for, calling the hooks on the way.
// Level-triggered: a hook that changes the hierarchy while a walk runs cannot make a hook fire
// twice or be missed.
class Lifecycle {
public:
    // After an object's active state, parent or scene changed: the object and its descendants.
    static void Refresh(Object& root);
    static void Refresh(Behaviour& behaviour);
    static void ParentChanged(Object& root);
    // Disables and calls OnDestroy over the subtree; the caller then frees it.
    static void Destroy(Object& root);
    static void Destroy(Behaviour& behaviour);

private:
    static void MarkDestroying(Object& root);
    static void CallOnDestroy(Object& root);
};

} // namespace engine
