#pragma once

#include <cstdint>

namespace base {

// xoshiro256** seeded through splitmix64, with our own mapping to ranges: the same seed gives
// the same sequence on every platform and standard library.
class Random {
public:
    explicit Random(uint64_t seed);

    uint64_t NextU64();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int NextInt(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    float NextFloat();
    double NextDouble();
    // Uniform in [minInclusive, maxInclusive]; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);

private:
    uint64_t state_[4];
};

} // namespace base
