#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// On the pooled "+N" text.
class CurrencyDropText : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Text> TargetText;
};

} // namespace KV
