/*
 * Computes eased progress and turns ease names or numbers from scene data into enumerators.
 * Evaluate picks a base curve that speeds up from 0 to 1; the Out and InOut helpers derive the
 * other two forms from it by mirroring, so each family needs just one formula. Nothing here clamps
 * t or keeps state.
 */
#include "platform/tween/Ease.h"

#include "base/EnumNames.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The in-out forms run the in curve over the first half and its mirror over the second.
template<class In> float InOut(float t, In in)
{
    // Both halves meet at 0.5. With Quad, t = 0.75 gives in(0.5) = 0.25, so the result is 1 -
    // 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

template<class In> float Out(float t, In in)
{
    return 1.0f - in(1.0f - t);
}

// Listed in the order of the enumerators; a new ease has to go in the same place in both.
constexpr auto kNames = base::NumberedEnumNames<Ease>({
    "Linear",
    "InSine",
    "OutSine",
    "InOutSine",
    "InQuad",
    "OutQuad",
    "InOutQuad",
    "InCubic",
    "OutCubic",
    "InOutCubic",
    "InBack",
    "OutBack",
    "InOutBack",
    "InCirc",
    "OutCirc",
    "InOutCirc",
    "Flash",
});

float Sine(float t)
{
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float Quad(float t)
{
    return t * t;
}
float Cubic(float t)
{
    return t * t * t;
}
float Circ(float t)
{
    // Without the floor at 0, a t slightly above 1 would make the root NaN.
    return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot)
{
    // Dips below 0 before rising: with overshoot 1.70158, x = 0.5 gives about -0.088.
    auto back = [overshoot](float x) { return x * x * ((overshoot + 1.0f) * x - overshoot); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(t, Sine);
    case Ease::InOutSine:
        return InOut(t, Sine);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(t, Quad);
    case Ease::InOutQuad:
        return InOut(t, Quad);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(t, Cubic);
    case Ease::InOutCubic:
        return InOut(t, Cubic);
    case Ease::InBack:
        return back(t);
    case Ease::OutBack:
        return Out(t, back);
    case Ease::InOutBack:
        return InOut(t, back);
    case Ease::InCirc:
        return Circ(t);
    case Ease::OutCirc:
        return Out(t, Circ);
    case Ease::InOutCirc:
        return InOut(t, Circ);
    case Ease::Flash: {
        // Squaring makes both half-waves positive, so the result touches 1 at t = 0.25 and 0.75
        // and falls back to 0.5 between them.
        float blink = std::sin(2.0f * kPi * t);
        return t + (1.0f - t) * blink * blink;
    }
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name)
{
    return kNames.Value(name);
}

} // namespace tween

void engine::FieldCodec<tween::Ease>::Read(tween::Ease& out, const DataValue& value, LoadContext& context)
{
    if (value.IsString()) {
        std::optional<tween::Ease> ease = tween::ParseEase(value.AsString());
        if (!ease) throw FieldError("unknown ease \"" + std::string(value.AsString()) + "\"");
        out = *ease;
        return;
    }
    int number = 0;
    FieldCodec<int>::Read(number, value, context);
    // The upper bound relies on Flash being the last enumerator. Throwing before the assignment
    // leaves out unchanged.
    if (number < 0 || number > static_cast<int>(tween::Ease::Flash)) throw FieldError("ease number out of range");
    out = static_cast<tween::Ease>(number);
}
