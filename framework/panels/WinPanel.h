#pragma once

#include <string>

#include "framework/panels/PanelManager.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

class WinPanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Shows the level just won: the saved "Level" has already been counted up.
    void Appear(Managers::Events::EventArgs* eventArgs) override;
    void HandleNextLevel();

    engine::Ref<engine::Text> levelText;
    // Localisation key of the word before the number.
    std::string localizedLevel;
};

} // namespace KV
