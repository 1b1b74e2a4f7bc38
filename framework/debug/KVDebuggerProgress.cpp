/*
 * Feeds one row's slider and title; either reference may be unset, and the matching updates are
 * then skipped.
 */
#include "framework/debug/KVDebuggerProgress.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

void KVDebuggerProgress::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<KVDebuggerProgress>("KVDebuggerProgress")
        .Field("slider", &KVDebuggerProgress::slider)
        .Field("title", &KVDebuggerProgress::title);
}

void KVDebuggerProgress::Setup(const std::string& objectName, float maxValue, float value, bool showTitle)
{
    // The maximum goes first, so that the value is set against the new range and not the previous
    // one.
    SetMaxValue(maxValue);
    SetValue(value);
    if (!title) return;
    // The text is refreshed only when it will be seen; a hidden title keeps its old text until it
    // is next shown.
    if (showTitle) title->SetText(objectName + " :");
    title->GetObject().SetActive(showTitle);
}

void KVDebuggerProgress::SetValue(float value)
{
    if (slider) slider->SetValue(value);
}

void KVDebuggerProgress::SetMaxValue(float maxValue)
{
    if (slider) slider->SetMaxValue(maxValue);
}

} // namespace KV
