/*
 * Evaluates a keyframe curve by scanning the unsorted keys for the two around the given time and
 * blending them with cubic Hermite weights.
 */
#include "platform/engine/render/AnimationCurve.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // Equal times would divide by zero; a zero slope is used and the curve steps from v0 to v1
    // there.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({ { t0, v0, slope, slope }, { t1, v1, slope, slope } });
}

float AnimationCurve::Evaluate(float time) const
{
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    const Keyframe* first = nullptr;
    const Keyframe* last = nullptr;
    for (const Keyframe& key : keys_) {
        if (!first || key.time < first->time) first = &key;
        if (!last || key.time >= last->time) last = &key;
        // Among keys with equal times, the later in the list wins as before and the earlier as
        // after, so duplicates form a step. Since before <= time < after, the span is never zero.
        if (key.time <= time && (!before || key.time >= before->time)) before = &key;
        if (key.time > time && (!after || key.time < after->time)) after = &key;
    }
    if (!first) return 0.0f;
    if (!before) return first->value;
    if (!after) return last->value;
    float span = after->time - before->time;
    float s = (time - before->time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span rescales them to the 0..1 range of s. For
    // Linear(0, 0, 2, 4) at time 1, s is 0.5 and the sum is 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * before->value + h10 * span * before->outTangent + h01 * after->value + h11 * span * after->inTangent;
}

void Keyframe::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<Keyframe>("Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<AnimationCurve>("AnimationCurve").Field("keys", &AnimationCurve::keys_);
}

} // namespace engine
