/*
 * Expands a seed into four state words and derives all results from NextU64. NextInt may draw
 * several times, or not at all for an empty range, so the sequence depends on which calls are made
 * and in what order.
 */
#include "base/Random.h"

#include <algorithm>

namespace base {

namespace {

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k)
{
    // k must be 1 to 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(uint64_t seed)
{
    // splitmix64 never yields four zero words, which xoshiro cannot leave.
    for (uint64_t& word : state_)
        word = SplitMix64(seed);
}

uint64_t Random::NextU64()
{
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Saved before state_[1] changes below; the order of these steps defines the sequence.
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::NextInt(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the difference of two ints can overflow int.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Reject the low values that would make the modulo favour small results.
    const uint64_t threshold = (0 - span) % span;
    // The threshold is 2^64 mod span: for span 10 it is 6, so 0 to 5 are redrawn and each
    // remainder stays equally likely.
    uint64_t r = NextU64();
    while (r < threshold)
        r = NextU64();
    return int(int64_t(minInclusive) + int64_t(r % span));
}

float Random::NextFloat()
{
    // 24 bits fit a float exactly, so the result can't round up to 1.
    return float(NextU64() >> 40) * 0x1p-24f;
}

double Random::NextDouble()
{
    return double(NextU64() >> 11) * 0x1p-53;
}

float Random::Range(float minInclusive, float maxInclusive)
{
    // 2^24 evenly spaced steps including both ends.
    const float unit = float(NextU64() >> 40) / float((1u << 24) - 1);
    const float value = minInclusive + (maxInclusive - minInclusive) * unit;
    // Rounding could step past a bound; clamp needs them in order.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

} // namespace base
