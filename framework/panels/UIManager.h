#pragma once

#include "framework/events/EventArgs.h"
#include "framework/panels/GamePanel.h"
#include "framework/panels/PanelManager.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The in-level interface of the game-control scene: its panels, started once per level.
class UIManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    // Hides the settings button at once and swaps the in-level panel for the success panel
    // after the configured delay.
    void LevelSuccess(Managers::Events::EventArgs* args);

    bool IsInitialized() const { return isInitialized_; }
    bool YouWin() const { return youWin_; }

    KV::GamePanel& GamePanel() const;
    PanelManager* SuccessPanel() const { return successPanel.Get(); }
    PanelManager* StepCompletePanel() const { return stepCompletePanel.Get(); }
    PanelManager* IncPanel() const { return incPanel.Get(); }

    engine::Ref<KV::GamePanel> gamePanel;
    // Panels whose own types belong to other parts of the game.
    engine::Ref<PanelManager> tutorialPanel;
    engine::Ref<PanelManager> incPanel;
    engine::Ref<PanelManager> successPanel;
    engine::Ref<PanelManager> stepCompletePanel;

private:
    bool isInitialized_ = false;
    bool youWin_ = false;
};

} // namespace KV
