/*
 * Appends each requested preset to a list held per engine and hands that live list back by
 * reference, duplicates included.
 */
#include "platform/engine/input/Haptics.h"

#include "platform/engine/loop/PerEngine.h"

namespace engine {

namespace {

struct Record {
    std::vector<HapticPreset> played;
};

} // namespace

void Haptics::Play(HapticPreset preset)
{
    PerEngine<Record>::Get().played.push_back(preset);
}

const std::vector<HapticPreset>& Haptics::Played()
{
    return PerEngine<Record>::Get().played;
}

} // namespace engine
