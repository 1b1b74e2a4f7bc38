#pragma once

#include "platform/engine/Behaviour.h"

namespace KV {

// The player's switches, kept in "VibrationState", "SoundFxState" and "MusicState" (1 on, 0 off;
// missing is on). The mixer fades come with the audio manager.
class SettingsManager : public engine::Behaviour {
public:
    void Initialize();

    bool VibOn() const { return vibOn; }
    void ChangeVib(bool newVib);
    bool SoundFx() const { return soundFx; }
    void SetSoundFx(bool on);
    bool Music() const { return music; }
    void SetMusic(bool on);

private:
    bool vibOn = true;
    bool soundFx = true;
    bool music = true;
};

} // namespace KV
