#pragma once

#include <functional>
#include <string>

namespace Tavelund::Privacy {

// How the consent views reach the kit's localisation service. Main thread only.
class LocalizationLookup {
public:
    // The translation of a key, the key itself when it has none.
    using GetString = std::function<std::string(const std::string& key)>;

    // A lookup, or an empty one when there is no localisation service.
    static GetString Find();
};

} // namespace Tavelund::Privacy
