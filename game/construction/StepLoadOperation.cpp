/*
 * Registers the abstract base that concrete load operations name in their own Describe.
 */
#include "game/construction/StepLoadOperation.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void StepLoadOperation::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StepLoadOperation>("StepLoadOperation");
}

} // namespace Game
