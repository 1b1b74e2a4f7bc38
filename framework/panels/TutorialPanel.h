#pragma once

#include <vector>

#include "framework/panels/PanelManager.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The control hint of the configured control scheme, shown until the level starts and again
// when it finishes or restarts.
class TutorialPanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;

    // One hint per control scheme from Tap on.
    std::vector<engine::Ref<engine::Transform>> tutorialPanels;
    int tutorialId = -1;

private:
    void Hide(Managers::Events::EventArgs* args);
    void Show(Managers::Events::EventArgs* args);
};

} // namespace KV
