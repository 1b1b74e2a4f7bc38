#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Text.h"

namespace KV {

// On the pooled "+N" text.
class CurrencyDropText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TargetText;
};

} // namespace KV
