/*
 * Passes sounds and haptics on to their framework singletons; only the audio side checks that its
 * manager exists before using it.
 */
#include "game/effects/Feedback.h"

#include "framework/audio/AudioManager.h"
#include "framework/boot/MainManager.h"
#include "framework/effects/HapticControllerKV.h"

namespace Game::Feedback {

void PlayAudio(KV::AudioID id)
{
    KV::MainManager& hub = KV::MainManager::Instance();
    if (hub.HasAudioManager()) hub.AudioManager().PlayAudio(id);
}

void Haptic(engine::HapticPreset preset)
{
    KV::HapticControllerKV::Instance().Vibrate(preset);
}

} // namespace Game::Feedback
