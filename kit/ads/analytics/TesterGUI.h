#pragma once

#include "base/Delegate.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <vector>

// A hidden panel for testers: shown (or hidden again) when the screen corners are touched in
// the configured sequence; its buttons drive the SDK and can be pressed by their labels.
class TesterGUI : public engine::Behaviour {
public:
    static constexpr const char* DefaultSequence = "TL;TR;BR;BL;TL;";

    // Validated at start against "(TL;|TR;|BL;|BR;)+"; an invalid one unlocks nothing.
    std::string sequence = DefaultSequence;

    // A touch at a screen position in pixels; corners are 0.2 of the screen in each direction.
    void Touch(float x, float y);
    bool IsVisible() const { return visible_; }
    std::vector<std::string> Buttons() const;
    // False for a label that is not on the panel or while the panel is hidden.
    bool Press(const std::string& label);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static std::string CornerOf(float x, float y);
    void LogEvent(const char* name);

    std::vector<base::Delegate<void()>> loggers_;
    std::vector<std::string> expected_;
    std::vector<std::string> touches_;
    bool visible_ = false;
};
