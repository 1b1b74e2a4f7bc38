#pragma once

#include <cstdint>

namespace KV {

// The looks of a dropped coin.
enum class CurrencyDropElement : int32_t { Dollar = 0, Diamond = 1, Coin = 2 };

} // namespace KV
