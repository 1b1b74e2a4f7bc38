#include "game/props/PositionRandomizer.h"

#include "platform/engine/loop/Engine.h"

namespace Game {

void PositionRandomizer::OnEnable() {
    if (!target) return;
    base::Random& random = engine::Random();
    float x = random.Range(-area.x, area.x);
    float z = random.Range(-area.z, area.z);
    target->SetLocalPosition({x, 0.0f, z});
}

} // namespace Game
