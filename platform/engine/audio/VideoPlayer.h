#pragma once

#include <string>

#include "base/Event.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/RenderTexture.h"

namespace engine {

class ComponentRegistry;

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoRenderMode {
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    ApiOnly = 4
};
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

// Plays a video file (nothing is decoded here) into a render texture. With play-on-awake, as
// by default, setting a URL starts the video from its start. Videos have no length here: the
// host or a test ends one with ReachEnd, which raises LoopPointReached and then loops the
// video or stops it.
class VideoPlayer final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    VideoSource Source() const { return source_; }
    void SetSource(VideoSource source) { source_ = source; }
    VideoRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
    VideoAudioOutputMode AudioOutputMode() const { return audioOutputMode_; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { audioOutputMode_ = mode; }
    RenderTexture* TargetTexture() const { return targetTexture_.Get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = Ref<RenderTexture>(texture); }
    bool IsLooping() const { return isLooping_; }
    void SetLooping(bool looping) { isLooping_ = looping; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);

    // From the start, or on from a pause. Ignored without a URL or while disabled.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Starts from the beginning, counted for tests.
    int StartCount() const { return startCount_; }

    // Raised with the player when a video reaches its end.
    base::Event<VideoPlayer&>& LoopPointReached() { return loopPointReached_; }

    // The playing video reaches its end; ignored when nothing plays.
    void ReachEnd();

protected:
    void OnDisable() override;

private:
    VideoSource source_ = VideoSource::VideoClip;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
    VideoAudioOutputMode audioOutputMode_ = VideoAudioOutputMode::Direct;
    Ref<RenderTexture> targetTexture_;
    bool isLooping_ = false;
    bool playOnAwake_ = true;
    std::string url_;
    bool playing_ = false;
    bool paused_ = false;
    int startCount_ = 0;
    base::Event<VideoPlayer&> loopPointReached_;
};

} // namespace engine
