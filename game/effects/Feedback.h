#pragma once

#include "framework/audio/AudioID.h"
#include "platform/engine/input/Haptics.h"

namespace Game::Feedback {

// A game sound; silent while no audio manager is wired.
void PlayAudio(KV::AudioID id);
// Through the player's vibration switch.
void Haptic(engine::HapticPreset preset);

} // namespace Game::Feedback
