#pragma once

#include <algorithm>
#include <iterator>

namespace base {

// Whether any element of `items` equals `item`.
template<class Range, class T> bool Contains(const Range& items, const T& item)
{
    return std::find(std::begin(items), std::end(items), item) != std::end(items);
}

} // namespace base
