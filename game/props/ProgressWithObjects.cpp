/*
 * Shows a value as a number of visible objects. SetMax and SetProgress both lead to UpdateObjects,
 * which works out how many should be visible and animates only the difference from objectCount.
 * The first objectCount entries count as shown and the rest as hidden, so after changing the list
 * or its order, call ResetProgress or FullProgress to bring both in line.
 */
#include "game/props/ProgressWithObjects.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

namespace Game {

void ProgressWithObjects::Awake()
{
    if (!fallAnimation) return;
    // Each object notes its current position as its place to land, so all of them must still stand
    // at rest.
    for (const auto& object : objects)
        if (object) object->SetFallAnimation(fallPoint.Get(), jumpPower, jumpCount);
}

void ProgressWithObjects::SetMax(float max)
{
    maxValue = max;
    UpdateObjects();
}

void ProgressWithObjects::SetProgress(float progress)
{
    currentProgress = progress;
    UpdateObjects();
}

void ProgressWithObjects::UpdateObjects()
{
    int count = static_cast<int>(objects.size());
    int target = 0;
    // Rounded down, so an object appears only once its share is complete: 10 objects at 37 of 50
    // give 7.4 and thus 7. A maximum of 0 shows none and avoids the division.
    if (maxValue != 0.0f) target = static_cast<int>(count * std::clamp(currentProgress / maxValue, 0.0f, 1.0f));
    if (target < objectCount) {
        // Going from 7 to 4 hides the entries 4, 5 and 6; going back shows the same three, and an
        // equal count changes nothing.
        for (int i = target; i < objectCount; ++i)
            if (objects[static_cast<size_t>(i)]) objects[static_cast<size_t>(i)]->Hide();
    } else {
        for (int i = objectCount; i < target; ++i)
            if (objects[static_cast<size_t>(i)]) objects[static_cast<size_t>(i)]->Show();
    }
    objectCount = target;
}

void ProgressWithObjects::FullProgress()
{
    for (const auto& object : objects)
        if (object) object->ShowDirectly();
    currentProgress = maxValue;
    // Kept in step with what is visible, so the next update starts from the full list.
    objectCount = static_cast<int>(objects.size());
}

void ProgressWithObjects::ResetProgress()
{
    for (const auto& object : objects)
        if (object) object->HideDirectly();
    currentProgress = 0.0f;
    objectCount = 0;
}

void ProgressWithObjects::GetProgressObjects()
{
    objects.clear();
    for (ProgressObject* object : GetObject().GetComponentsInChildren<ProgressObject>())
        objects.emplace_back(object);
}

void ProgressWithObjects::SortByHeight()
{
    auto height = [](const engine::Ref<ProgressObject>& object) {
        return object ? object->GetTransform().Position().y : 0.0f;
    };
    // Lowest first, so the gauge fills upwards; equal heights keep their order and an empty entry
    // counts as height 0.
    std::stable_sort(
        objects.begin(), objects.end(), [&](const auto& a, const auto& b) { return height(a) < height(b); });
}

void ProgressWithObjects::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ProgressWithObjects>("ProgressWithObjects")
        .Field("objects", &ProgressWithObjects::objects)
        .Field("maxValue", &ProgressWithObjects::maxValue)
        .Field("fallAnimation", &ProgressWithObjects::fallAnimation)
        .Field("fallPoint", &ProgressWithObjects::fallPoint)
        .Field("jumpPower", &ProgressWithObjects::jumpPower)
        .Field("jumpCount", &ProgressWithObjects::jumpCount)
        .Field("currentProgress", &ProgressWithObjects::currentProgress)
        .Field("objectCount", &ProgressWithObjects::objectCount)
        .Method<&ProgressWithObjects::GetProgressObjects>("GetProgressObjects")
        .Method<&ProgressWithObjects::SortByHeight>("SortByHeight");
}

} // namespace Game
