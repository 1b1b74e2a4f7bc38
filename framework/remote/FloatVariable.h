#pragma once

#include "framework/remote/ScriptableVariable.h"

namespace KV {

// A shared float tunable; its remote text is an invariant decimal number.
class FloatVariable : public ScriptableVariable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void GetFromRemote() override;

    float value = 0.0f;
};

} // namespace KV
