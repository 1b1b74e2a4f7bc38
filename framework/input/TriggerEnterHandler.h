#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/utility/LayerMaskExtension.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/scenes/ActionList.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

enum class CompareType : int32_t { Tag = 0, Layer = 1, Everything = 2 };

// What enters a volume and which scene actions it runs.
struct TriggerAndCollision_EventData {
    static void Describe(engine::ComponentRegistry& registry);

    CompareType compare = CompareType::Tag;
    std::string myTag = "Untagged";
    LayerMask layerMask = 0;
    engine::ActionList action;

    std::string GetTitle() const;
    static std::array<CompareType, 3> GetCompareType()
    {
        return { CompareType::Tag, CompareType::Layer, CompareType::Everything };
    }
};

// Runs each entry's actions for the colliders entering the volume that its filter accepts.
class TriggerEnterHandler : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    std::vector<TriggerAndCollision_EventData> triggers;

protected:
    void Start() override;
};

} // namespace KV
