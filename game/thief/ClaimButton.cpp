/*
 * Registers the button and its click action list with the component registry, so OnClick can be
 * filled from data.
 */
#include "game/thief/ClaimButton.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void ClaimButton::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ClaimButton>("ClaimButton").Field("OnClick", &ClaimButton::OnClick);
}

} // namespace Game
