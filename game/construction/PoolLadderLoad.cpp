/*
 * Brings a finished ladder step to its end state without playing it, handling character, timeline
 * and ladder one by one, so an unset reference skips only its own part.
 */
#include "game/construction/PoolLadderLoad.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void PoolLadderLoad::LoadStep()
{
    if (character) character->SetActive(false);
    if (engine::TimelinePlayer* timeline = playableDirector.Get()) {
        // Stopped as well as disabled, so playback does not merely wait behind a disabled
        // component.
        timeline->Stop();
        timeline->SetEnabled(false);
    }
    if (ladder) ladder->ShowDirectly();
}

void PoolLadderLoad::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PoolLadderLoad>("PoolLadderLoad")
        .Base<StepLoadOperation>()
        .Field("character", &PoolLadderLoad::character)
        .Field("playableDirector", &PoolLadderLoad::playableDirector)
        .Field("ladder", &PoolLadderLoad::ladder);
}

} // namespace Game
