#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace KV {

// Where panels get localised words. Until a localisation service plugs in its lookup, every
// key reads as empty and callers use their own word.
class Localizer {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    static void SetLookup(Lookup lookup);
    static std::string GetString(std::string_view key);

private:
    static inline Lookup lookup;
};

} // namespace KV
