/*
 * Registers the component with its one data field, which Awake copies into the playing state.
 */
#include "platform/engine/render/TimelinePlayer.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void TimelinePlayer::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<TimelinePlayer>("TimelinePlayer").Field("playOnAwake", &TimelinePlayer::playOnAwake_);
}

} // namespace engine
