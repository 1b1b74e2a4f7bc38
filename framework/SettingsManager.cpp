/*
 * Loads three on/off switches from the preferences and writes each change straight back, so memory
 * and storage agree after every setter. Only the vibration switch is also pushed to EventRunner,
 * once at load and again on each change.
 */
#include "framework/SettingsManager.h"

#include "framework/EventRunner.h"
#include "platform/engine/Engine.h"

namespace KV {
namespace {

// A stored value other than 1, such as 2, reads as off.
bool ReadSwitch(const char* key) { return engine::Prefs().GetInt(key, 1) == 1; }
void SaveSwitch(const char* key, bool on) { engine::Prefs().SetInt(key, on ? 1 : 0); }

} // namespace

void SettingsManager::Initialize() {
    vibOn = ReadSwitch("VibrationState");
    soundFx = ReadSwitch("SoundFxState");
    music = ReadSwitch("MusicState");
    Managers::Events::EventRunner::ChangeVibMode(vibOn);
}

void SettingsManager::ChangeVib(bool newVib) {
    vibOn = newVib;
    SaveSwitch("VibrationState", vibOn);
    Managers::Events::EventRunner::ChangeVibMode(vibOn);
}

void SettingsManager::SetSoundFx(bool on) {
    SaveSwitch("SoundFxState", on);
    soundFx = on;
}

void SettingsManager::SetMusic(bool on) {
    SaveSwitch("MusicState", on);
    music = on;
}

} // namespace KV
