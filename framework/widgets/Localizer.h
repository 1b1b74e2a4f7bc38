#pragma once

#include <string>
#include <string_view>

namespace KV {

// Where panels and the game get localised words: the kit's localisation service, once it runs.
class Localizer {
public:
    // The translation of `key` in the active language; empty when there is none, so callers
    // fall back to their own word.
    static std::string GetString(std::string_view key);
    // The translation, or `key` itself when there is none (keys double as the shown text).
    static std::string Text(std::string_view key);
    // The text in display order when it holds right-to-left characters.
    static std::string Visual(std::string_view text);
};

} // namespace KV
