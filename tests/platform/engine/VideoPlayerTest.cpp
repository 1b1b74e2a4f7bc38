/*
 * Checks when a video player starts, stops and reports its end. No real playback is awaited:
 * SetUrl or Play starts the player, ReachEnd acts as the end of the video, and the state is read
 * straight after. The fixture counts the end events in a field that the tests compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/audio/VideoPlayer.h"
#include "platform/engine/loop/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::VideoPlayer;

class VideoPlayerTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
        // The player keeps its default play-on-awake setting, which is why SetUrl alone starts it
        // in most tests.
        player_ = &Engine().GetScenes().CreateObject("Square").AddComponent<VideoPlayer>();
        player_->SetSource(engine::VideoSource::Url);
        player_->SetRenderMode(engine::VideoRenderMode::RenderTexture);
        player_->SetAudioOutputMode(engine::VideoAudioOutputMode::None);
        player_->SetTargetTexture(&engine::RenderTexture::GetTemporary(512, 512));
        // The handler captures the fixture, so ends_ counts every end the player reports, next to
        // handlers a test adds.
        player_->LoopPointReached() += base::Delegate<void(VideoPlayer&)>::From([this](VideoPlayer&) { ++ends_; });
    }

    VideoPlayer* player_ = nullptr;
    int ends_ = 0;
};

TEST_F(VideoPlayerTest, SettingAUrlPlaysFromTheStartAndTheEndRaisesTheLoopPoint)
{
    player_->SetUrl("/cache/a.mp4");
    EXPECT_TRUE(player_->IsPlaying());
    player_->SetUrl("/cache/b.mp4");
    // A new address restarts playback even while another video is playing, so each SetUrl counts
    // as a start.
    EXPECT_EQ(player_->StartCount(), 2);
    player_->ReachEnd();
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(player_->IsPlaying());
    player_->ReachEnd(); // nothing plays any more
    EXPECT_EQ(ends_, 1);
}

TEST_F(VideoPlayerTest, LoopingVideoGoesOnAfterEachEnd)
{
    player_->SetLooping(true);
    player_->SetUrl("/cache/a.mp4");
    player_->ReachEnd();
    player_->ReachEnd();
    EXPECT_EQ(ends_, 2);
    EXPECT_TRUE(player_->IsPlaying());
    // Looping carries on within the same start; only the end events add up.
    EXPECT_EQ(player_->StartCount(), 1);
}

TEST_F(VideoPlayerTest, HandlerThatStartsTheNextVideoKeepsItPlaying)
{
    // This handler runs inside ReachEnd. The player must therefore not mark itself stopped after
    // calling its handlers, or it would undo the start made here.
    player_->LoopPointReached() +=
        base::Delegate<void(VideoPlayer&)>::From([](VideoPlayer& player) { player.SetUrl("/cache/next.mp4"); });
    player_->SetUrl("/cache/a.mp4");
    player_->ReachEnd();
    EXPECT_TRUE(player_->IsPlaying());
    EXPECT_EQ(player_->Url(), "/cache/next.mp4");
}

TEST_F(VideoPlayerTest, WithoutPlayOnAwakeOrWhileDisabledNothingStarts)
{
    player_->SetPlayOnAwake(false);
    player_->SetUrl("/cache/a.mp4");
    EXPECT_FALSE(player_->IsPlaying());
    player_->Play();
    EXPECT_TRUE(player_->IsPlaying());
    player_->SetEnabled(false);
    EXPECT_FALSE(player_->IsPlaying());
    // Disabling stops the playback, and an explicit Play is ignored for as long as the component
    // stays disabled.
    player_->Play();
    EXPECT_FALSE(player_->IsPlaying());
}

} // namespace
