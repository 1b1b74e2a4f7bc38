/*
 * Connects a collider's enter stream to the configured scene actions. Start makes one subscription
 * per entry that has actions, and each subscription tests its entry's compare mode when a collider
 * enters. One collider can therefore run several entries.
 */
#include "framework/input/TriggerEnterHandler.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/TriggerStreams.h"

namespace KV {

std::string TriggerAndCollision_EventData::GetTitle() const
{
    switch (compare) {
    case CompareType::Everything:
        return "Everything";
    case CompareType::Layer:
        return "Layers";
    case CompareType::Tag:
        return myTag.empty() ? "No Tag" : myTag;
    }
    // Reached only when compare holds a number outside the enum.
    return "";
}

void TriggerEnterHandler::Start()
{
    auto* trigger = GetComponent<engine::Collider>();
    if (!trigger) {
        engine::Console::Error("TriggerEnterHandler: no collider on its object", this);
        return;
    }
    for (const TriggerAndCollision_EventData& entry : triggers) {
        // An entry with nothing to run gets no subscription, so actions added to it after Start
        // are not noticed.
        if (entry.action.Empty()) continue;
        // The callbacks keep this pointer into triggers, so the vector must not be resized or
        // reassigned after Start. Edits to an entry's filter in place do take effect, as it is
        // read on each entry.
        const TriggerAndCollision_EventData* data = &entry;
        rx::OnTriggerEnter(*trigger)
            .Where([data](engine::Collider* other) {
                switch (data->compare) {
                case CompareType::Everything:
                    return true;
                case CompareType::Layer:
                    return LayerMaskExtension::Contains(data->layerMask, other->GetObject().Layer());
                case CompareType::Tag:
                    return other->GetObject().Tag() == data->myTag;
                }
                // An unknown compare value accepts nothing.
                return false;
            })
            .Subscribe([data] { data->action.Invoke(); })
            .EndOnDestroy(*this);
    }
}

void TriggerAndCollision_EventData::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<TriggerAndCollision_EventData>("TriggerAndCollision_EventData")
        .Field("compare", &TriggerAndCollision_EventData::compare)
        .Field("myTag", &TriggerAndCollision_EventData::myTag)
        .Field("layerMask", &TriggerAndCollision_EventData::layerMask)
        .Field("action", &TriggerAndCollision_EventData::action);
}

void TriggerEnterHandler::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<TriggerEnterHandler>("TriggerEnterHandler").Field("triggers", &TriggerEnterHandler::triggers);
}

} // namespace KV
