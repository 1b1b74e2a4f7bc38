#pragma once

#include "platform/engine/scenes/FieldCodec.h"

#include <optional>
#include <string_view>

namespace tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InCirc,
    OutCirc,
    InOutCirc,
    Flash,
};

// A tween made without SetEase eases out quadratically: quick start, soft landing.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far the Back eases swing past their ends (about 10% for the standard value).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps progress t in [0, 1] to eased progress; every ease gives 0 at 0 and 1 at 1.
// Flash blinks to the end value twice while its base rises linearly.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The ease named as in the enumeration ("OutBack"), or nothing.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace tween

// Scene data names an ease by its name or by its number in the enumeration.
template<> struct engine::FieldCodec<tween::Ease> {
    static void Read(tween::Ease& out, const DataValue& value, LoadContext& context);
    static void Remap(tween::Ease&, const RefRemap&) { }
};
