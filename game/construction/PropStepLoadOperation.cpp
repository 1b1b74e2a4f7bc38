/*
 * Shows the props of a finished step at once, taken from the registered list or, when that is
 * empty, from the children.
 */
#include "game/construction/PropStepLoadOperation.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void PropStepLoadOperation::GetProps()
{
    // Cleared first, so calling this again does not list a prop twice.
    hiddenObjects.clear();
    for (HiddenObject* prop : GetComponentsInChildren<HiddenObject>(true))
        hiddenObjects.emplace_back(prop);
}

void PropStepLoadOperation::LoadStep()
{
    // Collected at load when the scene data did not list them.
    if (hiddenObjects.empty()) GetProps();
    // Entries can be null, and those are passed over.
    for (const auto& prop : hiddenObjects)
        if (prop) prop->ShowDirectly();
}

void PropStepLoadOperation::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PropStepLoadOperation>("PropStepLoadOperation")
        .Base<StepLoadOperation>()
        .Field("hiddenObjects", &PropStepLoadOperation::hiddenObjects);
}

} // namespace Game
