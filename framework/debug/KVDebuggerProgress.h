#pragma once

#include <string>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// One progress row of the debug overlay: a slider and an optional title.
class KVDebuggerProgress : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Setup(const std::string& objectName, float maxValue, float value, bool showTitle);
    void SetValue(float value);
    void SetMaxValue(float maxValue);

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> title;
};

} // namespace KV
