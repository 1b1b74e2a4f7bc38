/*
 * Drives an audio manager against a small mixer and reads the outcome from mixer parameters,
 * source pitches and the log. Start builds the mixer, group and sound list, puts the audio and
 * settings managers on one object and hands both to the hub. The tests then play sounds, raise bus
 * events or set volumes, and let simulated time pass so that fades and pitch windows can run out.
 * Saved preferences must be written before Start, because the volumes are expected to reflect them
 * as soon as it returns.
 */
#include <gtest/gtest.h>

#include "framework/audio/AudioManager.h"
#include "framework/boot/SettingsManager.h"
#include "framework/events/EventRunner.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::AudioID;

// An audio manager on its own mixer, with `sounds` records of which the first rises in pitch.
class AudioTest : public FrameworkFixture {
protected:
    KV::AudioManager& Start(size_t sounds = KV::AudioIDCount)
    {
        auto& assets = Engine().GetAssets();
        // The asset store takes ownership of the mixer. The fixture keeps a plain pointer, so
        // Parameter must not be called before Start has set it.
        mixer = static_cast<engine::AudioMixer*>(&assets.Add("TestMixer",
            std::make_unique<engine::AudioMixer>(std::vector<engine::ExposedParameter> {
                { "SoundVolume", 0 }, { "MusicVolume", 0 }, { "MusicLowpass", 5000 } })));
        auto* group = &assets.Add("TestGroup", std::make_unique<engine::AudioMixerGroup>(*mixer));
        auto& list =
            static_cast<KV::ScriptableAudio&>(assets.Add("TestSounds", std::make_unique<KV::ScriptableAudio>()));
        list.audioData.resize(sounds);
        for (auto& record : list.audioData)
            record.clip = "Clip";
        // An empty list has no first record to configure.
        if (sounds > 0) {
            KV::AudioData& rising = list.audioData[0];
            // Repeats step from 1.0 by 0.25, so the fifth quick play lands exactly on the maximum:
            // 1.0, 1.25, 1.5, 1.75, 2.0.
            rising.picthIncreaseMode = true;
            rising.minPitch = 1.0f;
            rising.maxPitch = 2.0f;
            rising.pitchIncrementValue = 0.25f;
        }
        engine::Object& object = Engine().GetScenes().CreateObject("Audio");
        auto& audio = object.AddComponent<KV::AudioManager>();
        audio.scriptableAudio = &list;
        audio.soundMixerGroup = static_cast<engine::AudioMixerGroup*>(group);
        audio.musicMixerGroup = static_cast<engine::AudioMixerGroup*>(group);
        auto& settings = object.AddComponent<KV::SettingsManager>();
        // Both managers have their references set by the time the hub receives them.
        Hub(KV::ControllerType::None, [&](KV::MainManager& hub) {
            hub.audioManager = &audio;
            hub.settingsManager = &settings;
        });
        return audio;
    }

    float Parameter(const char* name) const
    {
        float value = 0.0f;
        mixer->GetFloat(name, value);
        return value;
    }

    engine::AudioMixer* mixer = nullptr;
};

TEST_F(AudioTest, QuickRepeatsRisePitchWithinTheWindowAndAPauseStartsOver)
{
    auto& audio = Start();
    RunSeconds(1.0);
    std::vector<float> pitches;
    for (int i = 0; i < 5; ++i) {
        audio.PlayAudio(AudioID::RockSmash1);
        pitches.push_back(audio.Find(AudioID::RockSmash1)->source->Pitch());
        RunSeconds(0.1);
    }
    // The first play comes more than the window after start-up.
    EXPECT_EQ(pitches, (std::vector<float> { 1.0f, 1.25f, 1.5f, 1.75f, 2.0f }));
    // With the 0.1 s from the last loop pass this makes 0.7 s of silence, long enough for the
    // pitch to fall back to the minimum.
    RunSeconds(0.6);
    audio.PlayAudio(AudioID::RockSmash1);
    EXPECT_FLOAT_EQ(audio.Find(AudioID::RockSmash1)->source->Pitch(), 1.0f);

    // Game time stands still at time scale 0: every repeat is within the window.
    Engine().GetClock().SetTimeScale(0.0f);
    RunSeconds(2.0);
    // The previous play was at 1.0, so one step within the window gives 1.25.
    audio.PlayAudio(AudioID::RockSmash1);
    EXPECT_FLOAT_EQ(audio.Find(AudioID::RockSmash1)->source->Pitch(), 1.25f);
}

TEST_F(AudioTest, TheFilterFollowsPlayAndPauseOnlyWhileALevelIsPlayed)
{
    Start();
    auto& bus = KV::MainManager::Instance().EventManager();
    EXPECT_FLOAT_EQ(Parameter("MusicLowpass"), 100.0f);
    // No level has started yet, so the pause must leave the filter where Start put it.
    bus.InvokeEvent(EventTypes::OnPause, nullptr);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Parameter("MusicLowpass"), 100.0f);

    KV::Managers::Events::EventRunner::LevelStart();
    Engine().GetClock().SetTimeScale(0.0f); // fades run in unscaled time
    // 1.2 s gives the fade time to reach its end value before the exact comparison.
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Parameter("MusicLowpass"), 5000.0f);
    bus.InvokeEvent(EventTypes::OnPause, nullptr);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Parameter("MusicLowpass"), 100.0f);
    bus.InvokeEvent(EventTypes::OnResume, nullptr);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Parameter("MusicLowpass"), 5000.0f);

    // LevelLoaded ends the played state. The filter stands at 5000 here, so a pause that still had
    // an effect would show as a drop to 100.
    bus.InvokeEvent(EventTypes::LevelLoaded, nullptr);
    bus.InvokeEvent(EventTypes::OnPause, nullptr);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Parameter("MusicLowpass"), 5000.0f);
}

TEST_F(AudioTest, AnImmediateSetEndsAFadeAtItsValue)
{
    auto& audio = Start();
    audio.SetSoundVolume(-80.0f, 1.0f);
    RunSeconds(0.3);
    // The fade has 0.7 s left at this point. The 1.0 s that follows would let a surviving fade run
    // on to -80 and overwrite the -10.
    audio.SetSoundVolume(-10.0f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Parameter("SoundVolume"), -10.0f);
}

TEST_F(AudioTest, MusicSwitchedOffKeepsItsVolumeDownThroughAnAdsMuteAndUnmute)
{
    // Written before Start so that the managers find music switched off when they set their first
    // volumes.
    engine::Prefs().SetInt("MusicState", 0);
    Start();
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Parameter("SoundVolume"), 0.0f);
    auto& settings = KV::MainManager::Instance().SettingsManager();
    settings.SetSoundWithoutSave(false);
    // Unmuting brings sound back to 0, but music has to stay at -80 because its own preference is
    // still off.
    settings.SetSoundWithoutSave(true);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Parameter("SoundVolume"), 0.0f);
}

TEST_F(AudioTest, ASecondInitializeRegistersNothingMoreAndAShortListIsADataError)
{
    // Three records reach as far as RockSmash3 and leave Drill, id 11, without a sound. Playing it
    // logs an error and the test carries on.
    auto& audio = Start(3);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "3 of 14"));
    EXPECT_NE(audio.Find(AudioID::RockSmash3), nullptr);
    EXPECT_EQ(audio.Find(AudioID::Drill), nullptr);
    audio.PlayAudio(AudioID::Drill);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "no sound for 11"));

    audio.SetSoundVolume(-10.0f);
    // A repeat must neither add sources to the three that exist nor reset the volume, which is why
    // -10 is set just before.
    audio.Initialize();
    EXPECT_EQ(audio.GetObject().GetComponents<engine::AudioSource>().size(), 3u);
    EXPECT_FLOAT_EQ(Parameter("SoundVolume"), -10.0f);
}

} // namespace
} // namespace frameworktest
