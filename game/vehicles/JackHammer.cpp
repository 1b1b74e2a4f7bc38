/*
 * Registers the vehicle with three fields beyond those of ConstructionVehicle; its animator is a
 * separate field from the inherited anim.
 */
#include "game/vehicles/JackHammer.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void JackHammer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<JackHammer>("JackHammer")
        .Base<ConstructionVehicle>()
        .Field("targetTag", &JackHammer::targetTag)
        .Field("myCollider", &JackHammer::myCollider)
        .Field("animator", &JackHammer::animator);
}

} // namespace Game
