/*
 * Keeps a number inside a range; the range and rounding setters pass the current value through
 * SetValue again, so they may raise ValueChanged too.
 */
#include "platform/engine/ui/Slider.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float value)
{
    minValue_ = value;
    SetValue(value_);
}

void Slider::SetMaxValue(float value)
{
    maxValue_ = value;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole)
{
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetValue(float value)
{
    // The limits may be given in reverse, and std::clamp needs low not above high.
    float low = std::min(minValue_, maxValue_);
    float high = std::max(minValue_, maxValue_);
    float next = std::clamp(value, low, high);
    if (wholeNumbers_) next = std::round(next);
    if (next == value_) return;
    // Stored before the event, so a handler reading Value() sees the new number.
    value_ = next;
    valueChanged_.Raise(next);
}

float Slider::NormalizedValue() const
{
    if (maxValue_ == minValue_) return 0.0f;
    // Reversed limits work as well: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_);
}

} // namespace engine
