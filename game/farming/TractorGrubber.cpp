/*
 * Adds a moving hoe to the field tractor. When the ground check switches the tool, SetTool sends
 * the hoe to its lower or upper height and leaves effects and vibration to the base class.
 */
#include "game/farming/TractorGrubber.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/Linked.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void TractorGrubber::SetTool(bool working)
{
    // With the defaults the hoe works at local y 0 and rests at 0.5.
    SetHoe(working ? minY : maxY);
    FieldTractor::SetTool(working);
}

void TractorGrubber::SetHoe(float y)
{
    engine::Transform* tool = hoe.Get();
    if (!tool) return;
    // Stops a move still under way, so that a drop and a raise don't pull the hoe both ways.
    hoeMoveTween_.Kill();
    hoeMoveTween_ = tween::LocalMoveY(*tool, y, duration);
    tween::LinkTo(hoeMoveTween_, *this);
}

void TractorGrubber::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<TractorGrubber>("TractorGrubber")
        .Base<ConstructionVehicle>()
        .Field("hoePoint", &TractorGrubber::hoePoint)
        .Field("hoe", &TractorGrubber::hoe)
        .Field("minY", &TractorGrubber::minY)
        .Field("maxY", &TractorGrubber::maxY)
        .Field("duration", &TractorGrubber::duration)
        .Field("groundLayer", &TractorGrubber::groundLayer)
        .Field("targetTag", &TractorGrubber::targetTag)
        .Field("hoeTrigger", &TractorGrubber::hoeTrigger)
        .Field("dirtEffects", &TractorGrubber::dirtEffects)
        .Field("vibrate", &TractorGrubber::vibrate)
        .Field("sound", &TractorGrubber::sound);
}

} // namespace Game
