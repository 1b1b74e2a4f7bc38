/*
 * Animates the width of one UI element as a level transition. Awake records the open width, and
 * closing and opening both go through WidthTo, which replaces the tween in progress; a finished
 * close then raises a level event.
 */
#include "framework/effects/LooneyToonsScript.h"

#include "framework/events/EventRunner.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/Tweens.h"

namespace KV {

using Managers::Events::EventRunner;

void LooneyToonsScript::Awake()
{
    // Has to be read before the first close, since OpenTheCircle returns to this width.
    if (looneyToonsTransition) ltTransitionWidth_ = looneyToonsTransition->LocalRect().width;
}

tween::Tween LooneyToonsScript::WidthTo(float width, float duration)
{
    // Two tweens would fight over the same width, so the old one is stopped first.
    currentTransitionTween_.Kill();
    engine::Ref<engine::RectTransform> element = looneyToonsTransition;
    auto alive = [element] { return static_cast<bool>(element); };
    currentTransitionTween_ = tween::To<float>([element] { return element->LocalRect().width; },
        [element](
            const float& value) { element->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, value); },
        width, duration);
    // Unscaled time keeps the wipe moving while game time is slowed or stopped.
    currentTransitionTween_.SetAlive(alive).SetTimeMode(tween::TimeMode::Unscaled);
    return currentTransitionTween_;
}

void LooneyToonsScript::CloseTheCircle(float appearTime, bool finishGame)
{
    WidthTo(0.0f, appearTime).OnComplete([finishGame] {
        if (finishGame)
            EventRunner::LevelFinish();
        else
            EventRunner::LevelRestart();
    });
}

void LooneyToonsScript::OpenTheCircle(float disappearTime)
{
    WidthTo(ltTransitionWidth_, disappearTime);
}

void LooneyToonsScript::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<LooneyToonsScript>("LooneyToonsScript")
        .Field("looneyToonsTransition", &LooneyToonsScript::looneyToonsTransition);
}

} // namespace KV
