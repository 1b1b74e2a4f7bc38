#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/loop/Engine.h"

namespace KV::Extensions {

struct ListExtension {
    // Removes the first equal element, if any; returns the given one.
    template <class T>
    static const T& KV_Remove(std::vector<T>& list, const T& element) {
        auto found = std::find(list.begin(), list.end(), element);
        if (found != list.end()) list.erase(found);
        return element;
    }

    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
    }

    // Fisher-Yates from the back, on the engine's seeded random source.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random().NextInt(0, n);
            --n;
            Swap(list, n, k);
        }
        return list;
    }
};

} // namespace KV::Extensions
