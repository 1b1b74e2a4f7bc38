#include "app/CommandLine.h"

#include "base/NumberText.h"

namespace app {

namespace {

template <class Number>
bool ReadNumber(const std::string& text, Number& into) {
    auto value = base::ParseInt64(text);
    if (!value || *value < 0) return false;
    into = static_cast<Number>(*value);
    return true;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    if (arguments.empty() || arguments[0] != "play") {
        result.error = arguments.empty() ? "no command given" : "unknown command \"" + arguments[0] + "\"";
        return result;
    }
    PlayOptions options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            result.error = name.starts_with("--") ? name + " needs a value" : "unexpected argument \"" + name + "\"";
            return result;
        }
        const std::string& value = arguments[++i];
        bool ok = true;
        if (name == "--content") options.contentDir = value;
        else if (name == "--data-dir") options.dataDir = value;
        else if (name == "--script") options.script = value;
        else if (name == "--impression-server") options.impressionServer = value;
        else if (name == "--frames") ok = ReadNumber(value, options.frames);
        else if (name == "--seed") ok = ReadNumber(value, options.seed);
        else if (name == "--consent") {
            ok = value == "grant" || value == "deny";
            options.grantConsent = value == "grant";
        }
        else {
            result.error = "unknown option " + name;
            return result;
        }
        if (!ok) {
            const char* expected = name == "--consent" ? "grant or deny" : "a non-negative whole number";
            result.error = name + " needs " + expected + ", not \"" + value + "\"";
            return result;
        }
    }
    result.play = options;
    return result;
}

std::string Usage() {
    return "usage: larkhaven play [--content DIR] [--data-dir DIR] [--frames N] [--seed N] [--consent grant|deny] [--script FILE] [--impression-server URL] [--trace]\n";
}

} // namespace app
