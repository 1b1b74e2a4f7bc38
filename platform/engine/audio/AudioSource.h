#pragma once

#include <string>
#include <vector>

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// What a source was asked to do, in order, for tests.
struct AudioCall {
    enum class Kind { Play, Pause, UnPause, Stop, OneShot };
    Kind kind;
    std::string clip;
    float volume; // the source's volume, or the one-shot's volume scale
    float pitch;
};

// Plays a clip (known by name; nothing is heard) into a mixer group. A playing clip goes on
// until it is stopped or paused: clips have no length here.
class AudioSource final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    AudioMixerGroup* OutputGroup() const { return outputGroup_.Get(); }
    void SetOutputGroup(AudioMixerGroup* group) { outputGroup_ = Ref<AudioMixerGroup>(group); }

    void Play();
    // Only a playing source pauses; only a paused one resumes.
    void Pause();
    void UnPause();
    void Stop();
    // Plays `clip` once over whatever plays, without changing the source's state.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    const std::vector<AudioCall>& Calls() const { return calls_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Record(AudioCall::Kind kind, const std::string& clip, float volume);

    std::string clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    Ref<AudioMixerGroup> outputGroup_;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<AudioCall> calls_;
};

} // namespace engine
