#pragma once

#include <map>
#include <string_view>

#include "framework/audio/AudioID.h"
#include "framework/audio/ScriptableAudio.h"
#include "framework/events/EventArgs.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// All game sound: one source per sound, loudness only through the mixer's "SoundVolume",
// "MusicVolume" (dB) and "MusicLowpass" (Hz). The music is muffled outside active play.
class AudioManager : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    static constexpr float FullVolume = 0.0f;
    static constexpr float Silence = -80.0f;
    static constexpr float LowpassOpen = 5000.0f;
    static constexpr float LowpassMuffled = 100.0f;

    // Runs once; a second call does nothing.
    void Initialize();

    void PlayAudio(AudioID id);
    void PlayTestAudio() { PlayAudio(testAudioID); }

    void SetSoundVolume(float decibels);
    void SetMusicVolume(float decibels);
    void SetMusicLowpass(float hertz);
    // Fades in unscaled time from the mixer's current value.
    void SetSoundVolume(float decibels, float duration);
    void SetMusicVolume(float decibels, float duration);
    void SetMusicLowpass(float hertz, float duration);

    void MusicFreqLow(Managers::Events::EventArgs* args);
    void MusicFreqHigh(Managers::Events::EventArgs* args);

    // nullptr for a sound without a record.
    AudioData* Find(AudioID id);
    bool IsStarted() const { return isStarted; }

    engine::Ref<ScriptableAudio> scriptableAudio;
    AudioID testAudioID = AudioID::RockSmash1;
    engine::Ref<engine::AudioMixerGroup> soundMixerGroup;
    engine::Ref<engine::AudioMixerGroup> musicMixerGroup;

private:
    void CreateSources();
    void Listen();
    void Set(engine::AudioMixerGroup* group, std::string_view parameter, tween::Tween& running, float value);
    void Fade(
        engine::AudioMixerGroup* group, std::string_view parameter, tween::Tween& running, float value, float duration);

    void OnLevelStart(Managers::Events::EventArgs* args);
    void OnLevelLoaded(Managers::Events::EventArgs* args);
    void OnPause(Managers::Events::EventArgs* args);
    void OnResume(Managers::Events::EventArgs* args);

    std::map<AudioID, AudioData*> soundDict;
    bool isInitlialize = false;
    tween::Tween soundTween;
    tween::Tween musicTween;
    tween::Tween musicLowpassTween;
    bool isStarted = false;
};

} // namespace KV
