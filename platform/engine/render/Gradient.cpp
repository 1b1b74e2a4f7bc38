/*
 * Evaluates colour and alpha as two independent tracks through one template, then joins them into
 * a single value. The key lists stay in the order they were given; nothing sorts them.
 */
#include "platform/engine/render/Gradient.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

namespace engine {

namespace {

// Keys are read from data in any order, so each evaluation walks them by time.
template<class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get)
{
    if (keys.empty()) return fallback;
    const Key* before = nullptr;
    const Key* after = nullptr;
    // Finds the latest key at or before the time and the earliest at or after it. For keys sharing
    // a time, the last listed wins as before and the first listed as after, which makes a hard
    // step there.
    for (const Key& key : keys) {
        if (key.time <= time && (!before || key.time >= before->time)) before = &key;
        if (key.time >= time && (!after || key.time < after->time)) after = &key;
    }
    // With keys at 0.25 and 1, time 0.5 takes the value of the key at 1. Past the last key that
    // key's value holds.
    if (mode == GradientMode::Fixed) return after ? get(*after) : get(*before);
    if (!before) return get(*after);
    // A key exactly on the time is found from both sides; returning here avoids dividing by zero.
    if (!after || after->time <= before->time) return get(*before);
    // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
    float t = (time - before->time) / (after->time - before->time);
    return get(*before) + (get(*after) - get(*before)) * t;
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)), mode_(mode)
{
}

glm::vec4 Gradient::Evaluate(float time) const
{
    time = std::clamp(time, 0.0f, 1.0f);
    glm::vec3 color =
        Sample(colorKeys_, time, mode_, glm::vec3(1.0f), [](const GradientColorKey& k) { return k.color; });
    float alpha = Sample(alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return { color, alpha };
}

void GradientColorKey::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<GradientColorKey>("GradientColorKey")
        .Field("color", &GradientColorKey::color)
        .Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<GradientAlphaKey>("GradientAlphaKey")
        .Field("alpha", &GradientAlphaKey::alpha)
        .Field("time", &GradientAlphaKey::time);
}

void Gradient::Describe(ComponentRegistry& registry)
{
    registry.AddRecord<Gradient>("Gradient")
        .Field("colorKeys", &Gradient::colorKeys_)
        .Field("alphaKeys", &Gradient::alphaKeys_)
        .Field("mode", &Gradient::mode_);
}

} // namespace engine
