#pragma once

#include <string>

namespace KV {

// The value truncated toward zero, in decimal and in full however large; a value that is not
// a number reads "0" and is logged.
std::string WholeNumberText(double value);

} // namespace KV
