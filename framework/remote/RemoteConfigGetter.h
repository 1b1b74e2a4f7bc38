#pragma once

#include <vector>

#include "framework/events/EventArgs.h"
#include "framework/remote/ScriptableVariable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Ref.h"

namespace KV {

// Reapplies the fetched remote values to its own list after every scene load.
class RemoteConfigGetter : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void OnLevelLoaded(Managers::Events::EventArgs* args);
    void GetVariablesFromRemote();

    std::vector<engine::Ref<ScriptableVariable>> variables;

protected:
    void OnDestroy() override;
};

} // namespace KV
