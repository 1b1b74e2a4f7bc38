#pragma once

#include "framework/boot/IInitializable.h"
#include "framework/events/EventArgs.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Ends the level once the house is finished: the level is won and the house starts over.
// Stands where the sale will take over.
class HouseFinisher : public engine::Behaviour, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    static constexpr const char* FirstLevelCompletedKey = "FirstLevelIsCompleted";

    void Initialize() override;
    void OnFinishConstruction(KV::Managers::Events::EventArgs* args);

    bool Finished() const { return finished_; }

private:
    bool finished_ = false;
};

} // namespace Game
