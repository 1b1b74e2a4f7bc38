#pragma once

#include "base/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class ComponentRegistry;

// A value between a minimum and a maximum, shown as a filled bar.
class Slider final : public Selectable {
public:
    static void Describe(ComponentRegistry& registry);

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Each keeps the value inside the new range.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); raises ValueChanged on a change.
    void SetValue(float value);
    // The value's share of the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;
    base::Event<float>& ValueChanged() { return valueChanged_; }

private:
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    base::Event<float> valueChanged_;
};

} // namespace engine
