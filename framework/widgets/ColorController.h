#pragma once

#include <vector>

#include "framework/widgets/ColorPalette.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Cycles block colours from a palette, and eases the background's two colours along.
class ColorController : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Reset();
    // Swaps each entry from the back with an earlier one (never itself).
    void Shuffle();
    void nextColor();
    // Each read steps the block blend by `delta`.
    glm::vec4 BlockColor();

    engine::Ref<ColorPalette> colorPalette;
    std::vector<ColorBP> colors;
    float delta = 0.01f;
    float time = 0.0f;
    int blockIndexFrom = 0;
    int blockIndexTo = 1;
    engine::Ref<engine::Material> backgroundMat;
    float bgTransitionSpeed = 1.0f;
    glm::vec4 bgTopColor { 1.0f };
    glm::vec4 bgBottomColor { 1.0f };
    glm::vec4 topBGTo { 1.0f };
    glm::vec4 bottomBGTo { 1.0f };
    int bgIndexFrom = 0;
    int bgIndexTo = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Cycle();
    int Next(int index) const;
    void BackgroundTargets();
    const ColorBP& At(int index) const { return colors[static_cast<size_t>(index)]; }
};

} // namespace KV::Utility
