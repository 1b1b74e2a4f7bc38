#include "platform/engine/audio/VideoPlayer.h"

namespace engine {

void VideoPlayer::SetUrl(std::string url)
{
    url_ = std::move(url);
    playing_ = false;
    paused_ = false;
    if (playOnAwake_) Play();
}

void VideoPlayer::Play()
{
    if (url_.empty() || !IsActiveAndEnabled()) return;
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
    Ref<VideoPlayer> self(this);
    int started = startCount_;
    loopPointReached_.Raise(*this);
    // A handler that started another video or stopped this one has decided already.
    if (!self || startCount_ != started || !playing_) return;
    if (!isLooping_) Stop();
}

} // namespace engine
