/*
 * Starts a level's panels once and turns the LevelSuccess event into the change to the success
 * panel. Two flags guard this: isInitialized_ keeps the callback from being registered twice, and
 * youWin_ keeps a repeated event from starting a second change.
 */
#include "framework/panels/UIManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <stdexcept>

#include "framework/boot/MainManager.h"
#include "framework/utility/Delayer.h"
#include "platform/engine/loop/Console.h"

namespace KV {

void UIManager::Initialize()
{
    if (isInitialized_) return;
    PanelManager* panels[] = { gamePanel.Get(), tutorialPanel.Get(), incPanel.Get(), stepCompletePanel.Get(),
        successPanel.Get() };
    // Any of the references may be empty and is then skipped. Initialize is virtual, so each panel
    // runs its own version.
    for (PanelManager* panel : panels)
        if (panel) panel->Initialize();
    MainManager::Instance().EventManager().Register(
        EventTypes::LevelSuccess, Managers::Events::BusCallback::Bind<&UIManager::LevelSuccess>(this), true);
    isInitialized_ = true;
}

void UIManager::LevelSuccess(Managers::Events::EventArgs*)
{
    engine::Console::Info("Success", this);
    // The message above is logged for a repeated event too, but only the first one gets past this
    // check.
    if (youWin_) return;
    youWin_ = true;
    KV::GamePanel* panel = gamePanel.Get();
    if (panel && panel->settingsButton) panel->settingsButton->SetActive(false);
    float delay = MainManager::Instance().EditorGameSettings().successPanelAppearTime;
    // The panels are read when the delay ends rather than captured now, so the callback works with
    // whatever the references hold by then.
    Delayer::Delay(delay, *this, [this] {
        if (KV::GamePanel* shown = gamePanel.Get()) shown->Disappear();
        if (PanelManager* success = successPanel.Get()) success->Appear(nullptr);
    });
}

KV::GamePanel& UIManager::GamePanel() const
{
    // This accessor returns a reference and cannot express a missing panel, so it throws where the
    // pointer accessors return null.
    if (!gamePanel) throw std::logic_error("UIManager: 'gamePanel' is not set");
    return *gamePanel;
}

void UIManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<UIManager>("UIManager")
        .Field("gamePanel", &UIManager::gamePanel)
        .Field("tutorialPanel", &UIManager::tutorialPanel)
        .Field("incPanel", &UIManager::incPanel)
        .Field("successPanel", &UIManager::successPanel)
        .Field("stepCompletePanel", &UIManager::stepCompletePanel);
}

} // namespace KV
