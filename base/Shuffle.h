#pragma once

#include <cstddef>
#include <utility>

#include "base/Random.h"

namespace base {

// Fisher-Yates from the back: for n from the count down to 2, the element at n - 1 swaps
// with one drawn from [0, n). Every order is equally likely; the same seed gives the same one.
template<class List> void Shuffle(List& items, Random& random)
{
    for (int n = static_cast<int>(items.size()); n > 1; --n)
        std::swap(items[static_cast<std::size_t>(random.NextInt(0, n))], items[static_cast<std::size_t>(n - 1)]);
}

} // namespace base
