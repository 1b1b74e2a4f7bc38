#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game::Farming {

// A field whose shader shows how far it is hoed and seeded along its length (world z).
// Hoeing runs from `start` to `end`, seeding from `end` back to `start`.
class FarmingLand : public engine::Behaviour {
public:
    void StartHoe(engine::Transform* point);
    void StartSeed(engine::Transform* point);
    void SetFullHoe();
    void SetFullSeed();

    float DirtProgress() const { return hoe_.progress; }
    float SeedProgress() const { return seed_.progress; }
    bool HoeFinished() const { return hoe_.finished; }
    bool SeedFinished() const { return seed_.finished; }

    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    bool isReverse = false;

protected:
    void Awake() override { Prepare(); }

private:
    struct Phase {
        bool finished = false;
        float progress = 0.0f;
        engine::Ref<engine::Transform> point;
        rx::Disposable updater;
    };

    // Also before the first activation: a field restored while hidden keeps what it was given.
    void Prepare();
    void Follow(Phase& phase, engine::Transform* point, int property, bool fromEnd);
    void Track(Phase& phase, int property, bool fromEnd);
    void Write(Phase& phase, int property, float progress);

    bool prepared_ = false;
    engine::Ref<engine::Renderer> rend_;
    engine::MaterialPropertyBlock block_;
    Phase hoe_;
    Phase seed_;
};

} // namespace Game::Farming
