/*
 * Shows the neighbourhood and level label and turns button presses into bus events. CityController
 * supplies the label and enables or disables play; Play raises StartGame, which CityController
 * answers by loading the level. Shop hides the menu, and the ShopClose event registered in
 * Initialize brings it back.
 */
#include "game/citymap/MainMenu.h"

#include "framework/boot/MainManager.h"
#include "game/citymap/MenuCamera.h"
#include "game/level/Bus.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void MainMenu::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<MainMenu>("MainMenu")
        .Base<KV::PanelManager>()
        .Field("playButton", &MainMenu::playButton)
        .Field("levelPanel", &MainMenu::levelPanel)
        .Field("levelT", &MainMenu::levelT)
        .Field("levelProgress", &MainMenu::levelProgress)
        .Field("menuCamera", &MainMenu::menuCamera)
        .Method<&MainMenu::Play>("Play")
        .Method<&MainMenu::Shop>("Shop")
        .Method<&MainMenu::CurrentLocation>("CurrentLocation");
}

void MainMenu::Initialize()
{
    PanelManager::Initialize();
    KV::MainManager::Instance().SetMainMenuController(this);
    Bus::RegisterForLevel(
        EventTypes::ShopClose, Bus::BusCallback::Bind<&KV::PanelManager::Appear>(static_cast<PanelManager*>(this)));
}

// Puts the level on a second line, ten units smaller than the label's font: at size 60, level 3 is
// written in size 50. The number is shown as passed, so callers add one to their zero-based index.
void MainMenu::SetLevel(const std::string& neighborhoodName, int level, bool animate)
{
    if (levelT)
        levelT->SetText(neighborhoodName + "\n<size=" + std::to_string(levelT->FontSize() - 10) + ">" + _levelString +
            " " + std::to_string(level) + "</size>");
    if (!animate || !levelPanel) return;
    // Finishes a punch still running, so the new one does not start from a half-changed scale.
    _punchTween.Complete();
    _punchTween = tween::PunchScale(*levelPanel, glm::vec3(0.1f), 0.3f, 10, 1.0f);
}

const std::string& MainMenu::LevelLabel() const
{
    // Gives the returned reference something lasting to point at when there is no label.
    static const std::string none;
    return levelT ? levelT->GetText() : none;
}

void MainMenu::SetPlayButton(bool active)
{
    if (playButton) playButton->SetInteractable(active);
}

void MainMenu::Play()
{
    // Ignores presses while progress is animating; a menu without a play button is let through.
    if (playButton && !playButton->Interactable()) return;
    // Menu input goes off before the event that starts loading.
    if (CanvasGroup) CanvasGroup->SetInteractable(false);
    Bus::Raise(EventTypes::StartGame);
}

void MainMenu::Shop()
{
    Disappear();
    Bus::Raise(EventTypes::ShopOpen);
}

void MainMenu::CurrentLocation()
{
    if (menuCamera) menuCamera->FocusCurrentLevel();
}

} // namespace Game
