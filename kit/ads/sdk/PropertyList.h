#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Pellora::LM {

// The SDK's local property list: a top-level dictionary (XML or binary form) whose values are
// kept as their text form.
class PropertyList {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // None, with `error` set, when the data is not a property list holding a dictionary.
    static std::optional<Values> Parse(std::string_view data, std::string& error);
    // The resource "Android/AndroidConfiguration"; empty, logged, when missing or unreadable.
    static Values LoadConfiguration();
};

} // namespace Pellora::LM
