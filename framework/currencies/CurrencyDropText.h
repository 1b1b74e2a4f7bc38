#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Text.h"

namespace KV {

// On the pooled "+N" text.
class CurrencyDropText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TargetText;
};

} // namespace KV
