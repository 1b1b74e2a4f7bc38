/*
 * Registers a component without fields, as the marker carries no settings of its own.
 */
#include "game/construction/StepFinisher.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void StepFinisher::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<StepFinisher>("StepFinisher");
}

} // namespace Game
