#pragma once

#include "framework/panels/PanelManager.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The player's switches, kept in "VibrationState", "SoundFxState" and "MusicState" (1 on, 0 off;
// missing is on). Sound and music switches fade their mixer group through the audio manager.
class SettingsManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();

    bool VibOn() const { return vibOn; }
    void ChangeVib(bool newVib);
    bool SoundFx() const { return soundFx; }
    void SetSoundFx(bool on);
    bool Music() const { return music; }
    void SetMusic(bool on);
    // Mutes (false) or restores (true) only the channels the player has on; saves nothing.
    void SetSoundWithoutSave(bool value);
    // The settings panel shown from the in-level panel's settings button; may be absent.
    PanelManager* SettingsPanel() const { return settingsPanel.Get(); }

    engine::Ref<PanelManager> settingsPanel;

private:
    bool vibOn = true;
    bool soundFx = true;
    bool music = true;
};

} // namespace KV
