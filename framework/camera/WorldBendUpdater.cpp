/*
 * Asks the assigned controller for one manual update in each LateUpdate, and does nothing while
 * the reference is empty.
 */
#include "framework/camera/WorldBendUpdater.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void WorldBendUpdater::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<WorldBendUpdater>("WorldBendUpdater")
        .Field("curvedWorldController", &WorldBendUpdater::curvedWorldController);
}

void WorldBendUpdater::LateUpdate()
{
    if (engine::WorldBendController* controller = curvedWorldController.Get()) controller->ManualUpdate();
}

} // namespace KV
