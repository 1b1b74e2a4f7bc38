#pragma once

#include "platform/tween/TweenNode.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace tween {

template<class T> using Getter = std::function<T()>;
template<class T> using Setter = std::function<void(const T&)>;

// Unclamped so that Back eases overshoot; rotations take the shortest way round.
inline float Interpolate(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline glm::vec2 Interpolate(const glm::vec2& a, const glm::vec2& b, float t)
{
    return a + (b - a) * t;
}
inline glm::vec3 Interpolate(const glm::vec3& a, const glm::vec3& b, float t)
{
    return a + (b - a) * t;
}
inline glm::vec4 Interpolate(const glm::vec4& a, const glm::vec4& b, float t)
{
    return a + (b - a) * t;
}
glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t);

// From the value read at start to a fixed end value.
template<class T> class ValueTween final : public TweenNode {
public:
    ValueTween(Getter<T> getter, Setter<T> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end)
    {
    }

private:
    void Begin() override { start_ = getter_(); }
    void Render(float progress) override { setter_(Interpolate(start_, end_, progress)); }

    Getter<T> getter_;
    Setter<T> setter_;
    T start_ {};
    T end_;
};

// A decaying swing around the start value; `vibrato` swings, negative halves scaled by
// `elasticity` (0: only towards the punch, 1: as far the other way). Ends on the start.
float PunchWave(float progress, int vibrato, float elasticity);

// Punches a position or scale by adding, a rotation by turning by Euler degrees.
inline glm::vec3 ApplyPunch(const glm::vec3& start, const glm::vec3& offset)
{
    return start + offset;
}
glm::quat ApplyPunch(const glm::quat& start, const glm::vec3& offsetDegrees);

template<class T> class PunchTween final : public TweenNode {
public:
    PunchTween(Getter<T> getter, Setter<T> setter, glm::vec3 punch, int vibrato, float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(elasticity)
    {
    }

private:
    void Begin() override { start_ = getter_(); }
    void Render(float progress) override
    {
        setter_(ApplyPunch(start_, punch_ * PunchWave(progress, vibrato_, elasticity_)));
    }

    Getter<T> getter_;
    Setter<T> setter_;
    T start_ {};
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
};

// Height added on top of a straight move: `count` parabolic hops of height `power`.
float JumpHeight(float progress, float power, int count);

class JumpTween final : public TweenNode {
public:
    JumpTween(Getter<glm::vec3> getter, Setter<glm::vec3> setter, glm::vec3 end, float power, int count)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), power_(power), count_(count)
    {
    }

private:
    void Begin() override { start_ = getter_(); }
    void Render(float progress) override
    {
        glm::vec3 p = Interpolate(start_, end_, progress);
        p.y += JumpHeight(progress, power_, count_);
        setter_(p);
    }

    Getter<glm::vec3> getter_;
    Setter<glm::vec3> setter_;
    glm::vec3 start_ {};
    glm::vec3 end_;
    float power_;
    int count_;
};

} // namespace tween
