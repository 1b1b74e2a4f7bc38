#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tavelund::Metadata {

// A culture by its name ("de-DE"); the invariant culture has an empty name.
class CultureInfo {
public:
    static CultureInfo Invariant() { return CultureInfo(""); }
    // None when the name has no known language.
    static std::optional<CultureInfo> FromName(std::string_view name);
    // The culture of an English language name as the engine reports it ("German"); invariant
    // when the name is unknown.
    static CultureInfo FromLanguageName(std::string_view languageName);

    const std::string& Name() const { return name; }
    // Lower-case two-letter code; "iv" for the invariant culture.
    std::string TwoLetterIsoLanguageName() const;

private:
    explicit CultureInfo(std::string name) : name(std::move(name)) { }

    std::string name;
};

// A region by its two-letter country code; empty when unknown.
class RegionInfo {
public:
    RegionInfo() = default;
    // None when the code names no country.
    static std::optional<RegionInfo> FromCountryCode(std::string_view code);

    const std::string& Name() const { return name; }

private:
    explicit RegionInfo(std::string name) : name(std::move(name)) { }

    std::string name;
};

} // namespace Tavelund::Metadata
