/*
 * Builds tweens that read and write a transform through a handle. Simple getter and setter pairs
 * go through Property; jumps, heights, punches and paths need closures of their own and call
 * LinkTo themselves. The closures use the handle without checking it, relying on the liveness test
 * that runs before a tween is stepped or completed.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/tween/Linked.h"

namespace tween {

namespace {

using engine::Ref;
using engine::Transform;

Getter<glm::vec3> PositionOf(Ref<Transform> ref, bool local)
{
    // The space is chosen once, when the closure is made, so it cannot change while the tween
    // runs.
    if (local) return [ref] { return ref->LocalPosition(); };
    return [ref] { return ref->Position(); };
}

Setter<glm::vec3> PlaceAt(Ref<Transform> ref, bool local)
{
    if (local) return [ref](const glm::vec3& p) { ref->SetLocalPosition(p); };
    return [ref](const glm::vec3& p) { ref->SetPosition(p); };
}

Tween JumpOf(Transform& target, bool local, glm::vec3 position, float power, int count, float duration)
{
    Ref<Transform> ref(target);
    Tween tween = Jump(PositionOf(ref, local), PlaceAt(ref, local), position, power, count, duration);
    // The link occupies the tween's single alive slot: a caller who uses SetAlive on the result
    // replaces it and must test the transform too.
    return LinkTo(tween, target);
}

Tween HeightOf(Transform& target, bool local, float height, float duration)
{
    Ref<Transform> ref(target);
    Getter<glm::vec3> get = PositionOf(ref, local);
    Setter<glm::vec3> set = PlaceAt(ref, local);
    Tween tween = To<float>([get] { return get().y; },
        [get, set](float y) {
            // The position is read afresh on each write so that x and z keep what other tweens or
            // code gave them: at (3, 1, 5), a height of 2 writes (3, 2, 5).
            glm::vec3 p = get();
            p.y = y;
            set(p);
        },
        height, duration);
    return LinkTo(tween, target);
}

} // namespace

Tween Move(Transform& target, glm::vec3 position, float duration)
{
    // The value type is spelled out because the end value, getter and setter are all handled as T
    // inside Property.
    return Property<glm::vec3>(target, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween LocalMove(Transform& target, glm::vec3 position, float duration)
{
    return Property<glm::vec3>(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween MoveY(Transform& target, float height, float duration)
{
    return HeightOf(target, false, height, duration);
}

Tween LocalMoveY(Transform& target, float height, float duration)
{
    return HeightOf(target, true, height, duration);
}

Tween Scale(Transform& target, glm::vec3 scale, float duration)
{
    return Property<glm::vec3>(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween Scale(Transform& target, float uniformScale, float duration)
{
    // A factor of 2 becomes (2, 2, 2), so unequal axes end up equal instead of keeping their
    // proportions.
    return Scale(target, glm::vec3(uniformScale), duration);
}

Tween LocalRotate(Transform& target, glm::quat rotation, float duration)
{
    return Property<glm::quat>(target, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, duration);
}

Tween PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato, float elasticity)
{
    Ref<Transform> ref(target);
    // Written with closures because Property builds a To tween towards an end value, whereas a
    // punch takes an offset and returns to rest.
    Tween tween = Punch<glm::vec3>([ref] { return ref->LocalScale(); },
        [ref](const glm::vec3& s) { ref->SetLocalScale(s); }, punch, duration, vibrato, elasticity);
    return LinkTo(tween, target);
}

Tween PunchRotation(Transform& target, glm::vec3 punchDegrees, float duration, int vibrato, float elasticity)
{
    Ref<Transform> ref(target);
    // The animated value is a quaternion although the punch is given as three angles, hence the
    // explicit type.
    Tween tween = Punch<glm::quat>([ref] { return ref->LocalRotation(); },
        [ref](const glm::quat& r) { ref->SetLocalRotation(r); }, punchDegrees, duration, vibrato, elasticity);
    return LinkTo(tween, target);
}

Tween Jump(Transform& target, glm::vec3 position, float power, int count, float duration)
{
    return JumpOf(target, false, position, power, count, duration);
}

Tween LocalJump(Transform& target, glm::vec3 position, float power, int count, float duration)
{
    return JumpOf(target, true, position, power, count, duration);
}

Tween Path(Transform& target, std::vector<glm::vec3> points, float duration, PathOptions options)
{
    Ref<Transform> ref(target);
    // Both closures use world space to match the points, even when the transform has a parent.
    Tween tween = PathTo(PositionOf(ref, false), PlaceAt(ref, false), std::move(points), duration, options);
    return LinkTo(tween, target);
}

} // namespace tween
