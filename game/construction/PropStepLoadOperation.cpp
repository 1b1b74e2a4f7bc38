#include "game/construction/PropStepLoadOperation.h"

namespace Game {

void PropStepLoadOperation::GetProps()
{
    hiddenObjects.clear();
    for (HiddenObject* prop : GetComponentsInChildren<HiddenObject>(true))
        hiddenObjects.emplace_back(prop);
}

void PropStepLoadOperation::LoadStep()
{
    // Collected at load when the scene data did not list them.
    if (hiddenObjects.empty()) GetProps();
    for (const auto& prop : hiddenObjects)
        if (prop) prop->ShowDirectly();
}

} // namespace Game
