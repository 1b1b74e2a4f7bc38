#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavelund::Serialization::Json {

class JsonUtility {
public:
    // Backslash escapes for quotes, backslashes and the control, format and separator
    // characters JSON readers and browsers choke on; '/' stays as it is.
    static std::string Escape(std::string_view text);
    static void AppendEscaped(std::string& out, std::string_view text);
    // The text in double quotes, nothing escaped.
    static std::string Enquote(std::string_view text) { return "\"" + std::string(text) + "\""; }

    static bool IsValidJsonNumber(std::string_view text);
    static std::string PrettyPrintJson(std::string_view compactJson);

    // Invariant value text of numbers: plain digits for integers, the general format for
    // floating point (exponent form "1E+20" for very large or small magnitudes).
    static std::string NumberText(double value, bool singlePrecision);
};

} // namespace Tavelund::Serialization::Json
