#pragma once

#include "platform/engine/scenes/DataAsset.h"

namespace engine {

class ComponentRegistry;

// An image the engine would draw: here only its name and size, for code that passes textures
// between materials and UI.
class Texture : public DataAsset {
public:
    static void Describe(ComponentRegistry& registry);

    int Width() const { return width_; }
    int Height() const { return height_; }

protected:
    void SetSize(int width, int height)
    {
        width_ = width;
        height_ = height;
    }

private:
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
