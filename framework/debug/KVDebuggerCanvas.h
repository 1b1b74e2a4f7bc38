#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "framework/debug/KVDebuggerProgress.h"
#include "platform/engine/ui/Rect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace KV {

// Where a widget sits in its parent.
enum class Anchors : int32_t {
    TopLeft = 0,
    TopMid = 1,
    TopRight = 2,
    MidLeft = 3,
    Middle = 4,
    MidRight = 5,
    BottomLeft = 6,
    BottomMid = 7,
    BottomRight = 8,
};

struct Anchor {
    glm::vec2 min { 0.0f };
    glm::vec2 max { 0.0f };
    glm::vec2 pivot { 0.0f };
};

// The sprites standard controls are built with.
struct DebuggerResources {
    std::string background;
    std::string standard;
    std::string checkmark;
    std::string knob;
};

// A development overlay: named texts, switches and progress rows created by their first draw
// and updated by every later one.
class KVDebuggerCanvas : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    static Anchor GetAnchor(Anchors anchor);
    static void SetRectAnchor(engine::RectTransform& rect, Anchors anchor);

    void SetupResources(std::string background, std::string standard, std::string checkmark, std::string knob);
    void DrawText(const std::string& objectName, engine::Rect rect, Anchors anchor, const std::string& text,
        glm::vec4 color, int fontSize, engine::FontStyle style);
    void RemoveText(const std::string& objectName);
    void DrawToggle(
        const std::string& objectName, engine::Rect rect, Anchors anchor, bool enabled, const std::string& label);
    void DrawProgress(
        const std::string& objectName, engine::Rect rect, Anchors anchor, float value, float maxValue, bool showTitle);
    void RemoveProgress(const std::string& objectName);

    engine::Ref<KVDebuggerProgress> progressTemplate;
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::Toggle>> toggles;
    std::vector<engine::Ref<KVDebuggerProgress>> progressBars;
    DebuggerResources UIresources;

private:
    // Names, parents and places a new widget.
    engine::Object& Place(engine::Object& object, const std::string& objectName, engine::Rect rect, Anchors anchor);
};

} // namespace KV
