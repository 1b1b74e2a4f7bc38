/*
 * Starts the components of a loaded scene in two passes: the first collects those that can be
 * initialized, the second calls them.
 */
#include "game/level/Initializer.h"

#include "framework/boot/IInitializable.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace Game {

void Initializer::OnSceneLoadComplete()
{
    if (!runInitializer) return;
    // Collected once: an Initialize that adds components does not change who is started.
    std::vector<engine::Ref<engine::Component>> targets;
    for (engine::Component* component : GetComponentsInChildren<engine::Component>(true))
        if (dynamic_cast<KV::IInitializable*>(component)) targets.emplace_back(component);
    // An earlier Initialize may have destroyed a later target; its reference then gives nullptr,
    // the cast passes that on and the target is skipped.
    for (const auto& target : targets)
        if (auto* initializable = dynamic_cast<KV::IInitializable*>(target.Get())) initializable->Initialize();
}

void Initializer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Initializer>("Initializer")
        .Base<KV::KVSceneBehaviour>()
        .Field("runInitializer", &Initializer::runInitializer);
}

} // namespace Game
