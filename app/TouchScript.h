#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace app {

// Timed touches read from a file, one a line: "<seconds> press|release|tap [x y]". Seconds
// count on the virtual clock from the start of the run; without a point the touch is at the
// centre of the screen. Blank lines and lines starting with '#' are skipped.
class TouchScript {
public:
    struct Touch {
        enum class Kind { Press, Release, Tap };
        double time = 0.0;
        Kind kind = Kind::Press;
        std::optional<glm::vec2> point;
    };

    // Nothing, and `error` naming the file and line, when a line cannot be read.
    static std::optional<TouchScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<TouchScript> Parse(const std::string& text, std::string& error);

    // Hands the touches due by `now` to the pointer input, in order.
    void Play(double now);
    bool Finished() const { return next_ >= touches_.size(); }
    const std::vector<Touch>& Touches() const { return touches_; }

private:
    std::vector<Touch> touches_;
    size_t next_ = 0;
};

} // namespace app
