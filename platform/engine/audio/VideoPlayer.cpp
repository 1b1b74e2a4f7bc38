/*
 * Tracks a video as stopped, playing or paused; playing_ and paused_ are never both true.
 * startCount_ grows with each start that is not a resume, which also lets ReachEnd notice that a
 * handler has started a video.
 */
#include "platform/engine/audio/VideoPlayer.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void VideoPlayer::SetUrl(std::string url)
{
    url_ = std::move(url);
    // Both flags are cleared first, so that Play counts a new start and does not take a paused old
    // video for a resume.
    playing_ = false;
    paused_ = false;
    if (playOnAwake_) Play();
}

void VideoPlayer::Play()
{
    if (url_.empty() || !IsActiveAndEnabled()) return;
    // Play on a video that is already playing counts as another start.
    if (!paused_) ++startCount_;
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause()
{
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop()
{
    playing_ = false;
    paused_ = false;
}

void VideoPlayer::OnDisable()
{
    Stop();
}

void VideoPlayer::ReachEnd()
{
    if (!playing_) return;
    // A handler may destroy this player, so the reference is tested before members are read again.
    // If the count was 3 and a handler's SetUrl starts a new video, it is now 4 and that video is
    // left playing.
    Ref<VideoPlayer> self(this);
    int started = startCount_;
    loopPointReached_.Raise(*this);
    // A handler that started another video or stopped this one has decided already.
    if (!self || startCount_ != started || !playing_) return;
    // A looping video simply stays playing, and the new round is not counted as a start.
    if (!isLooping_) Stop();
}

void VideoPlayer::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<VideoPlayer>("VideoPlayer")
        .Field("source", &VideoPlayer::source_)
        .Field("url", &VideoPlayer::url_)
        .Field("renderMode", &VideoPlayer::renderMode_)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode_)
        .Field("targetTexture", &VideoPlayer::targetTexture_)
        .Field("isLooping", &VideoPlayer::isLooping_)
        .Field("playOnAwake", &VideoPlayer::playOnAwake_);
}

} // namespace engine
