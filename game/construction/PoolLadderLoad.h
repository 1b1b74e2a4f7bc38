#pragma once

#include "game/construction/StepLoadOperation.h"
#include "game/props/HiddenObject.h"
#include "platform/engine/render/TimelinePlayer.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Restores a finished ladder step: the character and its timeline are put away and the ladder
// stands built.
class PoolLadderLoad : public StepLoadOperation {
public:
    void LoadStep() override;

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Object> character;
    engine::Ref<engine::TimelinePlayer> playableDirector;
    engine::Ref<HiddenObject> ladder;
};

} // namespace Game
