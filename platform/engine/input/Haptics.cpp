#include "platform/engine/input/Haptics.h"

#include "platform/engine/loop/EngineLocal.h"

namespace engine {

namespace {

struct Record {
    std::vector<HapticPreset> played;
};

} // namespace

void Haptics::Play(HapticPreset preset) { EngineLocal<Record>::Get().played.push_back(preset); }

const std::vector<HapticPreset>& Haptics::Played() { return EngineLocal<Record>::Get().played; }

} // namespace engine
