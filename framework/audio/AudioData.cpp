/*
 * Plays one sound through the audio source handed to Initialize, and in rising-pitch mode raises
 * the pitch on quick repeats. Until Initialize has run, or once the source is gone, playing does
 * nothing.
 */
#include "framework/audio/AudioData.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"

namespace KV {

void AudioData::Initialize(engine::AudioSource& audioSource)
{
    source = &audioSource;
    // The window opens here, so a first play within MIN_TIME of this already counts as a repeat.
    lastTime = static_cast<float>(engine::Time().GameTime());
    audioSource.SetPitch(minPitch);
    currentPitch = 0.0f;
    audioSource.SetVolume(volume);
}

void AudioData::PlaySound()
{
    engine::AudioSource* player = source.Get();
    if (!player) return;
    if (picthIncreaseMode) {
        auto now = static_cast<float>(engine::Time().GameTime());
        if (now - lastTime < MIN_TIME) {
            // currentPitch is progress from 0 to 1, not a pitch. With minPitch 1, maxPitch 2 and
            // an increment of 0.25, quick repeats play at 1.25, 1.5 and so on; the clamp holds
            // them at 2.
            currentPitch += pitchIncrementValue;
            player->SetPitch(minPitch + (maxPitch - minPitch) * std::clamp(currentPitch, 0.0f, 1.0f));
        } else {
            Reset();
        }
        // Moved on each play, so the gap is measured from the previous sound, not from the first
        // of the run.
        lastTime = now;
    }
    player->PlayOneShot(clip, volume);
}

void AudioData::Reset()
{
    currentPitch = 0.0f;
    if (engine::AudioSource* player = source.Get()) player->SetPitch(minPitch);
}

void AudioData::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<AudioData>("AudioData")
        .Field("audioName", &AudioData::audioName)
        .Field("clip", &AudioData::clip)
        .Field("volume", &AudioData::volume)
        .Field("minPitch", &AudioData::minPitch)
        .Field("maxPitch", &AudioData::maxPitch)
        .Field("pitchIncrementValue", &AudioData::pitchIncrementValue)
        .Field("picthIncreaseMode", &AudioData::picthIncreaseMode)
        .Field("isMusic", &AudioData::isMusic);
}

} // namespace KV
