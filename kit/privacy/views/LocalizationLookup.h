#pragma once

#include <functional>
#include <string>

namespace Tavelund::Privacy {

// How the consent views reach the container's localisation service without depending on its
// library: the host that has one sets the finder. Main thread only.
class LocalizationLookup {
public:
    // The translation of a key, the key itself when it has none.
    using GetString = std::function<std::string(const std::string& key)>;
    // The running service's lookup, empty when the container has no localisation service.
    using Finder = std::function<GetString()>;

    static void SetFinder(Finder finder);
    static GetString Find();
};

} // namespace Tavelund::Privacy
