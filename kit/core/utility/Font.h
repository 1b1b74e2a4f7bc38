#pragma once

#include <functional>
#include <string>

namespace Tavelund::Utility {

// A font as far as the kit asks about it: its name and which characters it can draw.
// The headless engine draws no text, so a font is its coverage test.
class Font {
public:
    Font(std::string name, std::function<bool(char32_t)> hasCharacter)
        : name(std::move(name)), hasCharacter(std::move(hasCharacter))
    {
    }

    const std::string& Name() const { return name; }
    bool HasCharacter(char32_t character) const { return hasCharacter && hasCharacter(character); }

private:
    std::string name;
    std::function<bool(char32_t)> hasCharacter;
};

} // namespace Tavelund::Utility
