/*
 * Ties three toggles to the settings manager and couples the panel's fade with a pause of the
 * game. Appear takes the time to 0 and raises OnPause; Exit takes it back to 1 and raises
 * OnResume. A panel opened with Appear therefore has to be closed through Exit, because Disappear
 * alone would leave the game paused.
 */
#include "framework/panels/SettingsPanel.h"

#include "framework/boot/MainManager.h"
#include "framework/boot/SettingsManager.h"
#include "framework/boot/TimeManager.h"
#include "framework/level/LevelManager.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

void SettingsPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SettingsPanel>("SettingsPanel")
        .Base<PanelManager>()
        .Field("animator", &SettingsPanel::animator)
        .Field("soundToggle", &SettingsPanel::soundToggle)
        .Field("musicToggle", &SettingsPanel::musicToggle)
        .Field("vibToggle", &SettingsPanel::vibToggle)
        .Field("homeButton", &SettingsPanel::homeButton)
        .Method<&SettingsPanel::Exit>("Exit")
        .Method<&SettingsPanel::Home>("Home")
        .Method<&SettingsPanel::Privacy>("Privacy")
        .Method<&SettingsPanel::Rating>("Rating");
}

void SettingsPanel::Initialize()
{
    PanelManager::Initialize();
    MainManager& hub = MainManager::Instance();
    // Without a settings manager the toggles receive neither a starting value nor a callback.
    if (!hub.HasSettingsManager()) return;
    KV::SettingsManager& settings = hub.SettingsManager();
    // Each toggle starts from the stored value, and its callback writes a change back through the
    // matching On...Change method. The callbacks capture this panel, so it must still exist
    // whenever a toggle calls them.
    if (soundToggle) soundToggle->Setup(settings.SoundFx(), [this](bool on) { OnSoundChange(on); });
    if (musicToggle) musicToggle->Setup(settings.Music(), [this](bool on) { OnMusicChange(on); });
    if (vibToggle) vibToggle->Setup(settings.VibOn(), [this](bool on) { OnVibrationChange(on); });
}

void SettingsPanel::Appear(Managers::Events::EventArgs* eventArgs)
{
    MainManager& hub = MainManager::Instance();
    if (homeButton) {
        bool inMenu = hub.HasMainMenuController();
        bool firstLevel = hub.levelManager && hub.LevelManager().IsFirstLevel();
        // Both conditions must be false for the button to show: on a later level outside the menu
        // it is active, on the first level or in the menu it is not.
        homeButton->GetObject().SetActive(!inMenu && !firstLevel);
    }
    PanelManager::Appear(eventArgs);
    if (animator) animator->Play("Open", 0, 0.0f);
    // The fade started above runs in unscaled time, so it still finishes while this slows the game
    // to a halt.
    TimeManager::SetTime(0.0f, 0.3f, tween::Ease::OutCirc);
    hub.EventManager().InvokeEvent(EventTypes::OnPause, nullptr);
}

void SettingsPanel::Exit()
{
    Disappear();
    if (animator) animator->Play("Close", 0, 0.0f);
    TimeManager::SetTime(1.0f, 0.3f, tween::Ease::OutCirc);
    MainManager::Instance().EventManager().InvokeEvent(EventTypes::OnResume, nullptr);
}

void SettingsPanel::OnSoundChange(bool value)
{
    MainManager::Instance().SettingsManager().SetSoundFx(value);
}

void SettingsPanel::OnMusicChange(bool value)
{
    MainManager::Instance().SettingsManager().SetMusic(value);
}

void SettingsPanel::OnVibrationChange(bool value)
{
    MainManager::Instance().SettingsManager().ChangeVib(value);
}

void SettingsPanel::Home()
{
    MainManager::Instance().LevelManager().LoadMenuLevel();
    // Leaving by the home button must also undo the pause; Exit restores the time and raises
    // OnResume.
    Exit();
}

} // namespace KV
