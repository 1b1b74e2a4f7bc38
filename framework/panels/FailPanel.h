#pragma once

#include "framework/panels/PanelManager.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

class FailPanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Appear(Managers::Events::EventArgs* eventArgs) override;
    // Hides the panel and announces the restart on the bus.
    void HandleRestartButton();

    engine::Ref<engine::Text> levelText;
};

} // namespace KV
