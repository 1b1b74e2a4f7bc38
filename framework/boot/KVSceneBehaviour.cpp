/*
 * Starts the scene components after a load: it searches the scenes, sorts what it finds by
 * priority and calls OnSceneLoadComplete on each survivor, so priorities 5, -1 and 0 run as -1, 0,
 * 5.
 */
#include "framework/boot/KVSceneBehaviour.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>
#include <string>

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/Scenes.h"

namespace KV {

void KVSceneBehaviour::Initialize()
{
    std::vector<KVSceneBehaviour*> found = engine::Scenes().FindAll<KVSceneBehaviour>(true);
    // std::sort is not stable: components of equal priority run in no guaranteed order, so a
    // dependency between two needs different numbers.
    std::sort(found.begin(), found.end(), KVSceneComparer {});
    // Replaces the list from the previous call.
    SceneBehaviours.assign(found.begin(), found.end());
    // Held by handle: a component's start may destroy another one.
    for (const engine::Ref<KVSceneBehaviour>& behaviour : SceneBehaviours) {
        KVSceneBehaviour* target = behaviour.Get();
        if (!target) continue;
        if (LoggingOn)
            engine::Console::Info(
                "Initializing :... " + target->Name() + "-Priority:" + std::to_string(target->priorityLevel));
        target->OnSceneLoadComplete();
    }
}

void KVSceneBehaviour::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<KVSceneBehaviour>("KVSceneBehaviour")
        .Field("priorityLevel", &KVSceneBehaviour::priorityLevel);
}

} // namespace KV
