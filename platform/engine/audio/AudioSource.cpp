/*
 * Models a sound source as two flags and a log of calls. playing_ stays true during a pause, which
 * is why IsPlaying also checks paused_ and UnPause only has to clear it. Play, Pause, UnPause and
 * Stop log what they do, while OnDisable clears the flags without an entry.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

namespace engine {

void AudioSource::Awake()
{
    // The registered "volume" field is bound straight to the member, past the setter, so it is
    // clamped here: 1.5 becomes 1.
    SetVolume(volume_);
    if (playOnAwake_ && !clip_.empty()) Play();
}

// A disabled source falls silent; enabling it again does not resume.
void AudioSource::OnDisable()
{
    playing_ = false;
    paused_ = false;
}

void AudioSource::SetVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

// Takes the pitch at the time of the call; a later SetPitch does not alter earlier entries.
void AudioSource::Record(AudioCall::Kind kind, const std::string& clip, float volume)
{
    calls_.push_back({ kind, clip, volume, pitch_ });
}

// Accepted in any state: on a playing source it logs another Play, and on a paused one it also
// ends the pause.
void AudioSource::Play()
{
    playing_ = true;
    paused_ = false;
    Record(AudioCall::Kind::Play, clip_, volume_);
}

void AudioSource::Pause()
{
    if (!playing_ || paused_) return;
    paused_ = true;
    Record(AudioCall::Kind::Pause, clip_, volume_);
}

void AudioSource::UnPause()
{
    if (!paused_) return;
    paused_ = false;
    Record(AudioCall::Kind::UnPause, clip_, volume_);
}

// Logged even when nothing plays, unlike Pause and UnPause, which ignore calls that would change
// nothing.
void AudioSource::Stop()
{
    playing_ = false;
    paused_ = false;
    Record(AudioCall::Kind::Stop, clip_, volume_);
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale)
{
    // The scale is logged as given, not multiplied by the source's volume: 0.8 on a source at 0.5
    // is logged as 0.8.
    Record(AudioCall::Kind::OneShot, clip, volumeScale);
}

void AudioSource::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Field("outputAudioMixerGroup", &AudioSource::outputGroup_)
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::Stop>("Stop");
}

} // namespace engine
