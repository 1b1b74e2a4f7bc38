/*
 * Turns the argument list into play options or one error message. ParseCommandLine walks the list
 * by option name, takes the word after a name as its value, lets ReadNumber check the numeric ones
 * and stops at the first argument it cannot use. A repeated option overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <limits>

#include "base/NumberText.h"

namespace app {

namespace {

// A whole number in [least, the type's largest]; nothing that would wrap on the way in.
template<class Number> bool ReadNumber(const std::string& text, Number& into, int64_t least)
{
    auto value = base::ParseInt64(text);
    if (!value || *value < least) return false;
    // Both sides are compared as unsigned 64-bit, which holds the largest value of either type
    // read here; for an int, 2147483648 is refused instead of wrapping. The cast needs a value
    // that is not negative, so `least` must be 0 or more.
    if (static_cast<uint64_t>(*value) > static_cast<uint64_t>(std::numeric_limits<Number>::max())) return false;
    into = static_cast<Number>(*value);
    return true;
}

std::string Expected(const std::string& option)
{
    if (option == "--consent") return "grant or deny";
    if (option == "--language") return "a language name";
    if (option == "--frames") return "a whole number from 1 to " + std::to_string(std::numeric_limits<int>::max());
    return "a whole number from 0 to " + std::to_string(std::numeric_limits<int64_t>::max());
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    if (arguments.empty() || arguments[0] != "play") {
        result.error = arguments.empty() ? "no command given" : "unknown command \"" + arguments[0] + "\"";
        return result;
    }
    PlayOptions options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Takes no value, so it is handled before the check for one and may stand last.
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            result.error = name.starts_with("--") ? name + " needs a value" : "unexpected argument \"" + name + "\"";
            return result;
        }
        // Moves past the value, so the loop's own step lands on the next name.
        const std::string& value = arguments[++i];
        bool ok = true;
        if (name == "--content")
            options.contentDir = value;
        else if (name == "--data-dir")
            options.dataDir = value;
        else if (name == "--script")
            options.script = value;
        else if (name == "--ad-server")
            options.adServer = value;
        else if (name == "--impression-server")
            options.impressionServer = value;
        else if (name == "--language") {
            // Catches a forgotten name: in "--language --trace" the second word is not taken as a
            // language.
            ok = !value.empty() && !value.starts_with("--");
            options.language = value;
        } else if (name == "--frames")
            ok = ReadNumber(value, options.frames, 1);
        else if (name == "--seed")
            ok = ReadNumber(value, options.seed, 0);
        else if (name == "--levels")
            ok = ReadNumber(value, options.levels, 1);
        else if (name == "--consent") {
            ok = value == "grant" || value == "deny";
            options.grantConsent = value == "grant";
        } else {
            result.error = "unknown option " + name;
            return result;
        }
        if (!ok) {
            result.error = name + " needs " + Expected(name) + ", not \"" + value + "\"";
            return result;
        }
    }
    // Set only here, so a caller never sees half-filled options beside an error.
    result.play = options;
    return result;
}

std::string Usage()
{
    return "usage: larkhaven play [--content DIR] [--data-dir DIR] [--frames N] [--levels N] [--seed N] [--consent "
           "grant|deny] [--language NAME] [--script FILE] [--ad-server URL] [--impression-server URL] [--trace]\n";
}

} // namespace app
