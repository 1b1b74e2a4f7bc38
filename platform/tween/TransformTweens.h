#pragma once

#include "platform/engine/objects/Object.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace tween {

// Tweens of a transform. Each dies silently with its transform's object.

Tween Move(engine::Transform& target, glm::vec3 position, float duration);
Tween LocalMove(engine::Transform& target, glm::vec3 position, float duration);
// World or local height only.
Tween MoveY(engine::Transform& target, float height, float duration);
Tween LocalMoveY(engine::Transform& target, float height, float duration);
Tween Scale(engine::Transform& target, glm::vec3 scale, float duration);
Tween Scale(engine::Transform& target, float uniformScale, float duration);
// Turns the shortest way round.
Tween LocalRotate(engine::Transform& target, glm::quat rotation, float duration);

// `vibrato` swings of the local scale (or local rotation, in Euler degrees) around the rest
// pose, ending on it; see PunchWave for elasticity.
Tween PunchScale(engine::Transform& target, glm::vec3 punch, float duration, int vibrato, float elasticity);
Tween PunchRotation(engine::Transform& target, glm::vec3 punchDegrees, float duration, int vibrato, float elasticity);

// `count` hops of height `power` on the way to the world or local position.
Tween Jump(engine::Transform& target, glm::vec3 position, float power, int count, float duration);
Tween LocalJump(engine::Transform& target, glm::vec3 position, float power, int count, float duration);

// Through world `points`, starting from where the transform is now.
Tween Path(engine::Transform& target, std::vector<glm::vec3> points, float duration, PathOptions options = {});

} // namespace tween
