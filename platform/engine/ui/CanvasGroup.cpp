/*
 * Decides whether touches or interaction are allowed at an object by walking up from it through
 * its parents; a single enabled group that refuses settles the answer.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

#include <algorithm>

namespace engine {

namespace {

// The object's own groups count too. Disabled groups are skipped, and with no group on the way the
// answer is true.
template<class Allows> bool AllGroupsAllow(const Object& object, Allows allows)
{
    for (const Object* at = &object; at; at = at->Parent())
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>())
            if (group->Enabled() && !allows(*group)) return false;
    return true;
}

} // namespace

// Scene data may hold any number; the group only ever shows a clamped one.
void CanvasGroup::Awake()
{
    // Field data reaches alpha_ without passing SetAlpha, so a loaded 1.5 becomes 1 here.
    SetAlpha(alpha_);
}

void CanvasGroup::SetAlpha(float alpha)
{
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowRaycasts(const Object& object)
{
    return AllGroupsAllow(object, [](const CanvasGroup& group) { return group.BlocksRaycasts(); });
}

bool CanvasGroup::AllowInteraction(const Object& object)
{
    return AllGroupsAllow(object, [](const CanvasGroup& group) { return group.Interactable(); });
}

void CanvasGroup::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

} // namespace engine
