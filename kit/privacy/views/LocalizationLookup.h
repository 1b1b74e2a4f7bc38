#pragma once

#include <functional>
#include <string>

namespace Tavelund::Privacy {

// How the consent views reach the localisation service: the container's, unless a finder is set
// (tests set one). Main thread only.
class LocalizationLookup {
public:
    // The translation of a key, the key itself when it has none.
    using GetString = std::function<std::string(const std::string& key)>;
    // A lookup, or an empty one when there is no localisation service.
    using Finder = std::function<GetString()>;

    static void SetFinder(Finder finder);
    static GetString Find();
};

} // namespace Tavelund::Privacy
