/*
 * Forwards sound and haptic requests to the framework's singletons; a sound is silently dropped
 * while the hub has no audio manager.
 */
#include "game/Feedback.h"

#include "framework/AudioManager.h"
#include "framework/HapticControllerKV.h"
#include "framework/MainManager.h"

namespace Game::Feedback {

void PlayAudio(KV::AudioID id) {
    KV::MainManager& hub = KV::MainManager::Instance();
    if (hub.HasAudioManager()) hub.AudioManager().PlayAudio(id);
}

void Haptic(engine::HapticPreset preset) { KV::HapticControllerKV::Instance().Vibrate(preset); }

} // namespace Game::Feedback
