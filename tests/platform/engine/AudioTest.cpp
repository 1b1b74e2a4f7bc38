/*
 * Tests an audio source that records what was asked of it, and a mixer with named parameters. The
 * source records a call only when it changes something, so the recorded list shows both what
 * happened and what was ignored. One-shots are recorded with their own clip and volume and leave
 * the playing state alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/loop/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AudioCall;
using engine::AudioSource;

class AudioTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
        source_ = &Engine().GetScenes().CreateObject("Sound").AddComponent<AudioSource>();
    }

    // Reduces the recorded calls to their kinds, so that a whole sequence can be compared at once.
    std::vector<AudioCall::Kind> Kinds() const
    {
        std::vector<AudioCall::Kind> kinds;
        for (const AudioCall& call : source_->Calls())
            kinds.push_back(call.kind);
        return kinds;
    }

    AudioSource* source_ = nullptr;
};

TEST_F(AudioTest, PlayPauseAndStopFollowTheSourceStateAndAreRecorded)
{
    using Kind = AudioCall::Kind;
    source_->SetClip("Drill");
    source_->UnPause(); // nothing paused
    source_->Play();
    source_->Pause();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_TRUE(source_->IsPaused());
    // Already paused, so this changes nothing and is not recorded.
    source_->Pause();
    source_->UnPause();
    EXPECT_TRUE(source_->IsPlaying());
    source_->Stop();
    source_->Pause(); // a stopped source does not pause
    EXPECT_FALSE(source_->IsPlaying());
    // Seven calls were made and four recorded: the first UnPause, the second Pause and the Pause
    // after Stop had no effect.
    EXPECT_THAT(Kinds(), ::testing::ElementsAre(Kind::Play, Kind::Pause, Kind::UnPause, Kind::Stop));
}

TEST_F(AudioTest, OneShotsOverlapWithoutChangingTheSource)
{
    // Above the range: the volume is clamped to 1, as the last check shows.
    source_->SetVolume(1.5f);
    source_->SetPitch(1.25f);
    source_->PlayOneShot("RockSmash1", 0.4f);
    source_->PlayOneShot("RockSmash2", 0.4f);
    EXPECT_FALSE(source_->IsPlaying());
    // The second one-shot neither replaces nor stops the first. Each keeps the volume it was
    // given, while the pitch comes from the source.
    ASSERT_EQ(source_->Calls().size(), 2u);
    EXPECT_EQ(source_->Calls()[1].clip, "RockSmash2");
    EXPECT_FLOAT_EQ(source_->Calls()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(source_->Calls()[1].pitch, 1.25f);
    EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
}

TEST_F(AudioTest, DisablingASourceSilencesIt)
{
    source_->SetClip("Music");
    source_->Play();
    source_->GetObject().SetActive(false);
    // Activating the object again does not resume the sound; it has to be played anew.
    source_->GetObject().SetActive(true);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, MixerSetsOnlyExposedParametersAndRecordsThem)
{
    // The parameters given here are the exposed ones; no others can be written or read.
    engine::AudioMixer mixer({ { "SoundVolume", 0.0f }, { "MusicLowpass", 5000.0f } });
    engine::AudioMixerGroup music(mixer);
    source_->SetOutputGroup(&music);
    EXPECT_EQ(source_->OutputGroup()->Mixer(), &mixer);

    EXPECT_TRUE(mixer.SetFloat("MusicLowpass", 100.0f));
    EXPECT_FALSE(mixer.SetFloat("Unknown", 1.0f));
    float value = -1.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicLowpass", value));
    EXPECT_FLOAT_EQ(value, 100.0f);
    // A failed read leaves the output argument untouched, so it still holds 100 from the read
    // before.
    EXPECT_FALSE(mixer.GetFloat("Unknown", value));
    EXPECT_FLOAT_EQ(value, 100.0f);
    // The refused write to Unknown is not recorded.
    ASSERT_EQ(mixer.Writes().size(), 1u);
    EXPECT_EQ(mixer.Writes()[0].first, "MusicLowpass");
}

} // namespace
