/*
 * Linear remapping with a clamped input: 5 in 0..10 becomes 150 in 100..200.
 */
#include "framework/utility/KVMathf.h"

#include <algorithm>

namespace KV::Utility {

float KVMathf::Remap(float value, float x1, float y1, float x2, float y2)
{
    // Equal ends would divide by zero, so they yield x2. A reversed range works: 2.5 from 10 to 0
    // gives t = 0.75.
    float t = x1 == y1 ? 0.0f : std::clamp((value - x1) / (y1 - x1), 0.0f, 1.0f);
    return x2 + (y2 - x2) * t;
}

} // namespace KV::Utility
