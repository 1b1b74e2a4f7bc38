#pragma once

#include "framework/remote/ScriptableVariable.h"

namespace KV {

// A shared whole-number tunable. Its remote key is the asset's own name, not `variableName`.
class IntVariable : public ScriptableVariable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void GetFromRemote() override;

    int value = 0;
};

} // namespace KV
