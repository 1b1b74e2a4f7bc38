#pragma once

#include "framework/remote/ScriptableVariable.h"

namespace KV {

// A shared switch; its remote text is "true" or "false" in any letter case.
class BoolVariable : public ScriptableVariable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void GetFromRemote() override;

    bool value = false;
};

} // namespace KV
