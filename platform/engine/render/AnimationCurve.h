#pragma once

#include <vector>

namespace engine {

class ComponentRegistry;

struct Keyframe {
    static void Describe(ComponentRegistry& registry);

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f; // slope arriving at the key
    float outTangent = 0.0f; // slope leaving the key
};

// A keyframe curve: cubic Hermite between neighbouring keys, held flat before the first key
// and after the last one. Keys may come in any order. In data: {"keys": [{"time": 0,
// "value": 0, "inTangent": 0, "outTangent": 1}, ...]}.
class AnimationCurve {
public:
    static void Describe(ComponentRegistry& registry);

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { }

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
