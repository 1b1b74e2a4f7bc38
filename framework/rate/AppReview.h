#pragma once

#include "framework/boot/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Counts the starts of its scene and asks for a rating at the first one and every
// (`showRate` + 1)-th after, a second after the start, until the player has rated.
class AppReview : public engine::Behaviour, public IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void GetRateView();
    void GetRateAndroid();

    int showRate = 3;

protected:
    void OnDisable() override;

private:
    engine::Routine AskAfterASecond();

    engine::RoutineHandle timer_;
};

} // namespace KV
