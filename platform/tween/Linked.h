#pragma once

#include "platform/engine/objects/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace tween {

// Ties a tween to something in the scene: it dies silently, without callbacks, once that
// object or component is destroyed.
template<class T> Tween& LinkTo(Tween& tween, T& target)
{
    engine::Ref<T> ref(target);
    return tween.SetAlive([ref] { return static_cast<bool>(ref) && !ref->IsDestroying(); });
}

// A tween of one property of a scene object or component, read and written through a handle
// by its getter and setter members.
template<class T, class W, class Get, class Set> Tween Property(W& target, Get get, Set set, T end, float duration)
{
    engine::Ref<W> ref(target);
    Tween tween =
        To<T>([ref, get] { return ((*ref).*get)(); }, [ref, set](const T& v) { ((*ref).*set)(v); }, end, duration);
    return LinkTo(tween, target);
}

} // namespace tween
