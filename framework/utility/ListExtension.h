#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Shuffle.h"
#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/objects/Object.h"

namespace KV::Extensions {

struct ListExtension {
    // Removes the first equal element, if any; returns the given one.
    template<class T> static const T& KV_Remove(std::vector<T>& list, const T& element)
    {
        auto found = std::find(list.begin(), list.end(), element);
        if (found != list.end()) list.erase(found);
        return element;
    }

    template<class T> static void Swap(std::vector<T>& list, int indexA, int indexB)
    {
        std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
    }

    // On the engine's seeded random source.
    template<class T> static std::vector<T>& Shuffle(std::vector<T>& list)
    {
        base::Shuffle(list, engine::Random());
        return list;
    }
};

} // namespace KV::Extensions
