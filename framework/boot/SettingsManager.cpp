/*
 * Keeps the three player switches in memory and in the preferences, and passes each change on to
 * vibration or audio. Initialize loads the stored values and must run before the getters mean
 * anything; until then each switch reads as on. A setter stores the value, updates its field and
 * then applies it, so the choice is kept even when there is no audio manager.
 */
#include "framework/boot/SettingsManager.h"

#include "framework/audio/AudioManager.h"
#include "framework/boot/MainManager.h"
#include "framework/events/EventRunner.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {
namespace {

// Only a stored 1 counts as on, so a stored 2 reads as off.
bool ReadSwitch(const char* key)
{
    return engine::Prefs().GetInt(key, 1) == 1;
}
void SaveSwitch(const char* key, bool on)
{
    engine::Prefs().SetInt(key, on ? 1 : 0);
}

constexpr float FadeSeconds = 0.5f;

float Level(bool on)
{
    return on ? AudioManager::FullVolume : AudioManager::Silence;
}

// Null while the hub has no audio manager wired.
AudioManager* Audio()
{
    MainManager& hub = MainManager::Instance();
    return hub.HasAudioManager() ? &hub.AudioManager() : nullptr;
}

} // namespace

void SettingsManager::Initialize()
{
    vibOn = ReadSwitch("VibrationState");
    soundFx = ReadSwitch("SoundFxState");
    music = ReadSwitch("MusicState");
    Managers::Events::EventRunner::ChangeVibMode(vibOn);
    // Comes last, so the panel starts up with the switches already loaded.
    if (settingsPanel) settingsPanel->Initialize();
}

void SettingsManager::ChangeVib(bool newVib)
{
    vibOn = newVib;
    SaveSwitch("VibrationState", vibOn);
    Managers::Events::EventRunner::ChangeVibMode(vibOn);
}

void SettingsManager::SetSoundFx(bool on)
{
    SaveSwitch("SoundFxState", on);
    soundFx = on;
    if (AudioManager* audio = Audio()) audio->SetSoundVolume(Level(on), FadeSeconds);
}

void SettingsManager::SetMusic(bool on)
{
    SaveSwitch("MusicState", on);
    music = on;
    if (AudioManager* audio = Audio()) audio->SetMusicVolume(Level(on), FadeSeconds);
}

void SettingsManager::SetSoundWithoutSave(bool value)
{
    AudioManager* audio = Audio();
    if (!audio) return;
    // Both checks keep a temporary unmute from raising a channel the player turned off: with
    // soundFx on and music off, true fades only the sound up.
    if (soundFx) audio->SetSoundVolume(Level(value), FadeSeconds);
    if (music) audio->SetMusicVolume(Level(value), FadeSeconds);
}

void SettingsManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SettingsManager>("SettingsManager").Field("settingsPanel", &SettingsManager::settingsPanel);
}

} // namespace KV
