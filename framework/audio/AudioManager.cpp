/*
 * Gives each listed sound its own audio source, plays sounds by AudioID and steers the volume and
 * lowpass of two mixer groups. Initialize builds the sources, sets the starting levels from the
 * player's settings and then subscribes to the bus. From there, level and pause events fade the
 * music between muffled and open. Each mixer parameter has one tween slot, and both the instant
 * and the timed setters stop the tween in it before they act.
 */
#include "framework/audio/AudioManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <string>

#include "framework/boot/MainManager.h"
#include "framework/boot/SettingsManager.h"
#include "platform/engine/loop/Console.h"
#include "platform/tween/Tweens.h"

namespace KV {

using Managers::Events::BusCallback;

void AudioManager::Initialize()
{
    // The bus handlers must not be registered twice.
    if (isInitlialize) return;
    isInitlialize = true;
    CreateSources();
    MainManager& hub = MainManager::Instance();
    // With no settings manager both sound and music count as on.
    bool soundOn = !hub.HasSettingsManager() || hub.SettingsManager().SoundFx();
    bool musicOn = !hub.HasSettingsManager() || hub.SettingsManager().Music();
    SetSoundVolume(soundOn ? FullVolume : Silence);
    SetMusicVolume(musicOn ? FullVolume : Silence);
    // Music starts muffled; the LevelStart event opens it up.
    SetMusicLowpass(LowpassMuffled);
    Listen();
}

void AudioManager::CreateSources()
{
    // A missing list is a setup error and throws, while a list that is too short is only reported
    // and the sounds it has still work.
    if (!scriptableAudio) throw std::logic_error("AudioManager: 'scriptableAudio' is not set");
    auto& records = scriptableAudio->audioData;
    if (records.size() < static_cast<size_t>(AudioIDCount))
        engine::Console::Error("AudioManager: the sound list has " + std::to_string(records.size()) + " of " +
                std::to_string(AudioIDCount) + " sounds; the missing ones stay silent",
            this);
    // Bounded by both the ids and the list. With 10 records, ids 0 to 9 get a source and 10 to 13
    // have no entry; records past the last id are ignored.
    for (int32_t value = 0; value < AudioIDCount && static_cast<size_t>(value) < records.size(); ++value) {
        AudioData& record = records[static_cast<size_t>(value)];
        // Points into the asset's own vector, so that vector must not grow, shrink or be replaced
        // while this manager uses it.
        soundDict[static_cast<AudioID>(value)] = &record;
        // Pitch is set on the source, so a source per sound keeps one sound's rising pitch from
        // bending another.
        auto& source = GetObject().AddComponent<engine::AudioSource>();
        record.Initialize(source);
        // Music starts looping at once, even when switched off; the switch only sets the volume of
        // its mixer group.
        if (record.isMusic) {
            source.SetOutputGroup(musicMixerGroup.Get());
            source.SetLoop(true);
            source.SetClip(record.clip);
            source.Play();
        } else {
            source.SetOutputGroup(soundMixerGroup.Get());
        }
    }
}

void AudioManager::Listen()
{
    auto& bus = MainManager::Instance().EventManager();
    bus.Register(EventTypes::LevelStart, BusCallback::Bind<&AudioManager::OnLevelStart>(this), false);
    // Failing, winning and restarting all muffle the music through one handler.
    for (EventTypes muffle : { EventTypes::LevelFail, EventTypes::LevelSuccess, EventTypes::OnRestartClick })
        bus.Register(muffle, BusCallback::Bind<&AudioManager::MusicFreqLow>(this), false);
    bus.Register(EventTypes::LevelLoaded, BusCallback::Bind<&AudioManager::OnLevelLoaded>(this), false);
    bus.Register(EventTypes::OnPause, BusCallback::Bind<&AudioManager::OnPause>(this), false);
    bus.Register(EventTypes::OnResume, BusCallback::Bind<&AudioManager::OnResume>(this), false);
}

AudioData* AudioManager::Find(AudioID id)
{
    // A lookup that does not insert, so an unknown id leaves the map unchanged.
    auto found = soundDict.find(id);
    return found == soundDict.end() ? nullptr : found->second;
}

void AudioManager::PlayAudio(AudioID id)
{
    AudioData* record = Find(id);
    if (!record) {
        engine::Console::Error("AudioManager: no sound for " + std::to_string(static_cast<int32_t>(id)), this);
        return;
    }
    record->PlaySound();
}

void AudioManager::Set(engine::AudioMixerGroup* group, std::string_view parameter, tween::Tween& running, float value)
{
    // A fade still running would write its own value over this one on its next step.
    running.Kill();
    engine::AudioMixer* mixer = group ? group->Mixer() : nullptr;
    // A missing group, a group without a mixer and a parameter the mixer refuses all end in this
    // one message.
    if (!mixer || !mixer->SetFloat(parameter, value))
        engine::Console::Error("AudioManager: the mixer does not expose '" + std::string(parameter) + "'", this);
}

void AudioManager::Fade(
    engine::AudioMixerGroup* group, std::string_view parameter, tween::Tween& running, float value, float duration)
{
    running.Kill();
    engine::AudioMixer* mixer = group ? group->Mixer() : nullptr;
    float current = 0.0f;
    // The read only tests that the parameter can be reached; the value is not used, since the
    // tween reads its own start.
    if (!mixer || !mixer->GetFloat(parameter, current)) {
        engine::Console::Error("AudioManager: the mixer does not expose '" + std::string(parameter) + "'", this);
        return;
    }
    // The closures run long after this call, so they hold their own copy of the name and a
    // reference that can be checked, not the caller's view and a raw pointer.
    engine::Ref<engine::AudioMixer> target(mixer);
    std::string name(parameter);
    running = tween::To<float>(
        [target, name] {
            float now = 0.0f;
            target->GetFloat(name, now);
            return now;
        },
        [target, name](const float& v) { target->SetFloat(name, v); }, value, duration);
    // The alive check lets the tween end when the mixer is gone, before the closures use it.
    // Unscaled time keeps a fade moving while game time is frozen, as in a pause.
    running.SetAlive([target] { return static_cast<bool>(target); }).SetTimeMode(tween::TimeMode::Unscaled);
}

void AudioManager::SetSoundVolume(float decibels)
{
    Set(soundMixerGroup.Get(), "SoundVolume", soundTween, decibels);
}
void AudioManager::SetMusicVolume(float decibels)
{
    Set(musicMixerGroup.Get(), "MusicVolume", musicTween, decibels);
}
void AudioManager::SetMusicLowpass(float hertz)
{
    Set(musicMixerGroup.Get(), "MusicLowpass", musicLowpassTween, hertz);
}

// The timed setters share the tween slots of the instant ones, so the latest call for a parameter
// wins, while a music volume fade and a lowpass fade can run side by side.
void AudioManager::SetSoundVolume(float decibels, float duration)
{
    Fade(soundMixerGroup.Get(), "SoundVolume", soundTween, decibels, duration);
}
void AudioManager::SetMusicVolume(float decibels, float duration)
{
    Fade(musicMixerGroup.Get(), "MusicVolume", musicTween, decibels, duration);
}
void AudioManager::SetMusicLowpass(float hertz, float duration)
{
    Fade(musicMixerGroup.Get(), "MusicLowpass", musicLowpassTween, hertz, duration);
}

void AudioManager::MusicFreqLow(Managers::Events::EventArgs*)
{
    SetMusicLowpass(LowpassMuffled, 1.0f);
}
void AudioManager::MusicFreqHigh(Managers::Events::EventArgs*)
{
    SetMusicLowpass(LowpassOpen, 1.0f);
}

void AudioManager::OnLevelStart(Managers::Events::EventArgs* args)
{
    MusicFreqHigh(args);
    isStarted = true;
}

void AudioManager::OnLevelLoaded(Managers::Events::EventArgs*)
{
    // From load until start, pause and resume leave the filter alone. Otherwise a resume before
    // the start would open music that should still be muffled.
    isStarted = false;
}

void AudioManager::OnPause(Managers::Events::EventArgs* args)
{
    if (isStarted) MusicFreqLow(args);
}

void AudioManager::OnResume(Managers::Events::EventArgs* args)
{
    // Fades back to fully open, the state that LevelStart set.
    if (isStarted) MusicFreqHigh(args);
}

void AudioManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<AudioManager>("AudioManager")
        .Field("scriptableAudio", &AudioManager::scriptableAudio)
        .Field("testAudioID", &AudioManager::testAudioID)
        .Field("soundMixerGroup", &AudioManager::soundMixerGroup)
        .Field("musicMixerGroup", &AudioManager::musicMixerGroup)
        .Method<&AudioManager::PlayAudio>("PlayAudio")
        .Method<&AudioManager::PlayTestAudio>("PlayTestAudio");
}

} // namespace KV
