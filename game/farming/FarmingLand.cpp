/*
 * Draws the hoeing and seeding progress of a field through shader properties on its renderer.
 * StartHoe and StartSeed each follow a point every frame and turn its z between the field's ends
 * into a value from 0 to 1. Both phases write into one shared property block, so sending one value
 * keeps the other. A phase that reaches 1, or is set full, is finished and cannot be started
 * again.
 */
#include "game/farming/FarmingLand.h"

#include <algorithm>

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/render/ShaderProperties.h"
#include "platform/rx/Observable.h"

namespace Game::Farming {

namespace {

int DirtProgressId()
{
    // Looked up on the first call only and kept for later ones.
    static const int id = engine::PropertyToID("_DirtProgress");
    return id;
}

int SeedProgressId()
{
    static const int id = engine::PropertyToID("_SeedProgress");
    return id;
}

int ReverseId()
{
    static const int id = engine::PropertyToID("_Reverse");
    return id;
}

// How far `z` is from `from` towards `to`; a field without length never progresses.
float Share(float z, float from, float to)
{
    // Guards the division below against a zero length.
    if (to == from) return 0.0f;
    // From 2 to 12, a z of 7 gives 5 / 10 = 0.5. It also works backwards: from 12 to 2 it is -5 /
    // -10, again 0.5.
    return std::clamp((z - from) / (to - from), 0.0f, 1.0f);
}

} // namespace

void FarmingLand::Prepare()
{
    // A second pass would reset both progress values to 0.
    if (prepared_) return;
    prepared_ = true;
    rend_ = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    // Starts from the renderer's present block, so properties already set there survive the write
    // back.
    if (rend_) rend_->GetPropertyBlock(block_);
    block_.SetFloat(ReverseId(), isReverse ? 1.0f : 0.0f);
    block_.SetFloat(DirtProgressId(), 0.0f);
    block_.SetFloat(SeedProgressId(), 0.0f);
    if (rend_) rend_->SetPropertyBlock(block_);
}

void FarmingLand::StartHoe(engine::Transform* point)
{
    Follow(hoe_, point, DirtProgressId(), false);
}

void FarmingLand::StartSeed(engine::Transform* point)
{
    // Seeding is measured from the end of the field back to its start.
    Follow(seed_, point, SeedProgressId(), true);
}

void FarmingLand::Follow(Phase& phase, engine::Transform* point, int property, bool fromEnd)
{
    Prepare();
    if (phase.finished) return;
    phase.point = engine::Ref<engine::Transform>(point);
    // A new point replaces the old one, and with it the old updater.
    phase.updater.Dispose();
    // The phase is captured by reference, so it must be a member such as hoe_ or seed_, not a
    // local.
    phase.updater = rx::EveryUpdate().Subscribe([this, &phase, property, fromEnd] { Track(phase, property, fromEnd); });
    phase.updater.EndOnDisable(*this);
}

void FarmingLand::Track(Phase& phase, int property, bool fromEnd)
{
    engine::Transform* point = phase.point.Get();
    if (!point || !start || !end) return;
    float z = point->Position().z;
    float from = start->Position().z;
    float to = end->Position().z;
    // With start at 0 and end at 10, a point at 8 means 0.8 for hoeing but 0.2 for seeding.
    float progress = fromEnd ? Share(z, to, from) : Share(z, from, to);
    Write(phase, property, progress);
    // The exact comparison holds because the clamp returns precisely 1 at or past the far end.
    // Until then progress can also fall, if the point moves back.
    if (progress == 1.0f) {
        phase.finished = true;
        phase.updater.Dispose();
    }
}

void FarmingLand::Write(Phase& phase, int property, float progress)
{
    phase.progress = progress;
    block_.SetFloat(property, progress);
    if (rend_) rend_->SetPropertyBlock(block_);
}

void FarmingLand::SetFullHoe()
{
    // Run first, as a later first call would set the full value back to 0.
    Prepare();
    hoe_.finished = true;
    // Tracking ends before the write, so no later frame replaces the full value.
    hoe_.updater.Dispose();
    Write(hoe_, DirtProgressId(), 1.0f);
}

void FarmingLand::SetFullSeed()
{
    Prepare();
    seed_.finished = true;
    seed_.updater.Dispose();
    // Sends the whole block, so the hoeing progress stays as it was.
    Write(seed_, SeedProgressId(), 1.0f);
}

void FarmingLand::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FarmingLand>("FarmingLand")
        .Field("start", &FarmingLand::start)
        .Field("end", &FarmingLand::end)
        .Field("isReverse", &FarmingLand::isReverse);
}

} // namespace Game::Farming
