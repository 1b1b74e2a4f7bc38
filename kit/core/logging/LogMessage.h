#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tavelund::Logging {

// A message given as text or as a function that builds it; the function runs at most once,
// and only when an output asks for the text.
class LogMessage {
public:
    LogMessage(const char* text) : text(text) { }
    LogMessage(std::string_view text) : text(text) { }
    LogMessage(const std::string& text) : text(text) { }
    template<class F>
    requires std::is_invocable_r_v<std::string, F&> LogMessage(F&& build) : builder(std::forward<F>(build)) { }

    std::string_view Text() const
    {
        if (!builder) return text;
        if (!built) built = builder();
        return *built;
    }

private:
    std::string_view text;
    std::function<std::string()> builder;
    mutable std::optional<std::string> built;
};

} // namespace Tavelund::Logging
