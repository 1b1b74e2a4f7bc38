#pragma once

#include "framework/panels/PanelManager.h"
#include "platform/engine/ui/Text.h"

namespace KV {

class FailPanel : public PanelManager {
public:
    void Appear(Managers::Events::EventArgs* eventArgs) override;
    // Hides the panel and announces the restart on the bus.
    void HandleRestartButton();

    engine::Ref<engine::Text> levelText;
};

} // namespace KV
