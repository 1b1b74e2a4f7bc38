#pragma once

#include "framework/effects/LooneyToonsScript.h"
#include "framework/panels/PanelManager.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The loading wipe: it neither fades nor activates itself.
class LoadingPanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // A BoolArgs true closes the circle for a finished level; anything else for a restart.
    void Appear(Managers::Events::EventArgs* args) override;
    void Disappear() override;
    void Close();

    engine::Ref<LooneyToonsScript> looneyToons;
};

} // namespace KV
