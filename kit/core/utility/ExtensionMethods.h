#pragma once

#include "base/Random.h"
#include "base/Shuffle.h"
#include "platform/engine/objects/Object.h"

#include <set>
#include <utility>
#include <vector>

namespace Tavelund {

// Small collection helpers of the kit.
struct ExtensionMethods {
    template<class T> static std::vector<T> Yield(T item) { return { std::move(item) }; }

    // The items whose key was not seen before, in order.
    template<class T, class KeyOf> static std::vector<T> DistinctBy(const std::vector<T>& items, KeyOf keyOf)
    {
        std::set<std::decay_t<decltype(keyOf(items.front()))>> seen;
        std::vector<T> result;
        for (const auto& item : items) {
            if (seen.insert(keyOf(item)).second) result.push_back(item);
        }
        return result;
    }

    template<class T> static T& Last(std::vector<T>& items) { return items.back(); }

    template<class T> static T& PickRandom(std::vector<T>& items, base::Random& random)
    {
        return items[static_cast<size_t>(random.NextInt(0, static_cast<int>(items.size())))];
    }

    template<class T> static void Shuffle(std::vector<T>& items, base::Random& random) { base::Shuffle(items, random); }

    template<class T> static void Swap(std::vector<T>& items, size_t i, size_t j) { std::swap(items[i], items[j]); }

    // For each direct child of the component's object, its first component of type T.
    template<class T> static std::vector<T*> GetFirstComponents(const engine::Component& component)
    {
        std::vector<T*> found;
        const engine::Object& object = component.GetObject();
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            if (T* first = object.ChildAt(i).GetComponent<T>()) found.push_back(first);
        }
        return found;
    }
};

} // namespace Tavelund
