/*
 * Turns a text of timed touches into a list sorted by time and plays it back against a clock. Load
 * reads the file's whole text and passes it to Parse, which builds the list line by line through
 * Words and ReadLine and gives up at the first bad line. Play then walks the list with next_,
 * tracing each due touch and handing it to the pointer input.
 */
#include "app/TouchScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "base/NumberText.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/loop/Trace.h"
#include "platform/engine/ui/Screen.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

// Splits at whitespace, so repeated spaces, tabs and a trailing carriage return leave no trace. A
// blank line gives an empty list, which Parse uses to skip it.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::optional<TouchScript::Touch::Kind> KindOf(const std::string& word)
{
    if (word == "press") return TouchScript::Touch::Kind::Press;
    if (word == "release") return TouchScript::Touch::Kind::Release;
    if (word == "tap") return TouchScript::Touch::Kind::Tap;
    return std::nullopt;
}

// A finite number, read invariantly.
std::optional<double> Number(const std::string& word)
{
    auto value = base::ParseDouble(word);
    // A NaN time would break the ordering that the sort in Parse needs, and an infinite one would
    // leave the script unfinished at every finite time.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<TouchScript::Touch> ReadLine(const std::vector<std::string>& words, std::string& problem)
{
    // Two words are a touch without a point ("1.5 tap"), four a touch with one ("1.5 tap 100
    // 200"). Three would be an x without a y. The check also keeps the indexing below in range.
    if (words.size() != 2 && words.size() != 4) {
        problem = "expected \"<seconds> press|release|tap [x y]\"";
        return std::nullopt;
    }
    TouchScript::Touch touch;
    auto time = Number(words[0]);
    if (!time || *time < 0.0) {
        problem = "\"" + words[0] + "\" is not a time in seconds";
        return std::nullopt;
    }
    touch.time = *time;
    auto kind = KindOf(words[1]);
    if (!kind) {
        problem = "\"" + words[1] + "\" is not press, release or tap";
        return std::nullopt;
    }
    touch.kind = *kind;
    if (words.size() == 4) {
        auto x = Number(words[2]);
        auto y = Number(words[3]);
        if (!x || !y) {
            problem = "the point must be two numbers";
            return std::nullopt;
        }
        touch.point = glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
    }
    return touch;
}

} // namespace

// Read as a stream, not as a regular file: a script may come through a pipe (`--script <(...)`).
std::optional<TouchScript> TouchScript::Load(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    std::error_code ec;
    // On Linux a folder can be opened for reading and fail only when read, which would then pass
    // for an empty script.
    if (std::filesystem::is_directory(file, ec)) {
        error = "the script " + file.string() + " is a folder, not a file";
        return std::nullopt;
    }
    text << in.rdbuf();
    auto script = Parse(text.str(), error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

std::optional<TouchScript> TouchScript::Parse(const std::string& text, std::string& error)
{
    TouchScript script;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines and remarks are skipped, so the number in an error is the
        // line's place in the file.
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        std::string problem;
        auto touch = ReadLine(words, problem);
        if (!touch) {
            error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.touches_.push_back(*touch);
    }
    // Equal times keep their order in the file.
    std::stable_sort(
        script.touches_.begin(), script.touches_.end(), [](const Touch& a, const Touch& b) { return a.time < b.time; });
    return script;
}

// Expects `now` to grow from call to call. next_ only moves forward, so a touch is handed over
// once, and a long step catches up: with touches at 0.5 and 0.7, a first call at 1.0 plays both,
// in that order.
void TouchScript::Play(double now)
{
    for (; next_ < touches_.size() && touches_[next_].time <= now; ++next_) {
        const Touch& touch = touches_[next_];
        // The centre is worked out when the touch is played, from the screen's size at that
        // moment: 1080 by 1920 gives (540, 960).
        glm::vec2 point =
            touch.point.value_or(glm::vec2(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f));
        const char* action = touch.kind == Touch::Kind::Press ? "press"
            : touch.kind == Touch::Kind::Release              ? "release"
                                                              : "tap";
        engine::Trace::Emit("touch", { { "action", action }, { "x", point.x }, { "y", point.y } });
        switch (touch.kind) {
        case Touch::Kind::Press:
            engine::PointerInput::Press(point);
            break;
        case Touch::Kind::Release:
            engine::PointerInput::Release(point);
            break;
        case Touch::Kind::Tap:
            engine::PointerInput::Tap(point);
            break;
        }
    }
}

} // namespace app
