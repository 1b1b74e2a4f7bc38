/*
 * Turns a double into whole-number text, guarding against infinities and negative zero.
 */
#include "framework/widgets/WholeNumberText.h"

#include <cmath>

#include "base/NumberText.h"
#include "platform/engine/loop/Console.h"

namespace KV {

std::string WholeNumberText(double value)
{
    if (!std::isfinite(value)) {
        engine::Console::Error("a number to show is " + base::ToText(value) + "; showing 0");
        return "0";
    }
    double whole = std::trunc(value);
    // -0.4 truncates to -0.0, which equals 0.0 and is replaced by it.
    return base::ToFixed(whole == 0.0 ? 0.0 : whole, 0);
}

} // namespace KV
