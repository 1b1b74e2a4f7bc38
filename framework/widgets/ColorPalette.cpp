/*
 * Registers the palette asset and its colour record by field name, and offers a pass that
 * overwrites alpha throughout the list while leaving red, green and blue alone.
 */
#include "framework/widgets/ColorPalette.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV::Utility {

void ColorPalette::FixColorAlpha()
{
    // Entries are taken by reference so that the change reaches the stored list; an empty list is
    // left as it is.
    for (ColorBP& entry : colors) {
        entry.blockColor.a = 255.0f;
        entry.TopColor.a = 255.0f;
        entry.BottomColor.a = 255.0f;
    }
}

void ColorBP::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<ColorBP>("ColorBP")
        .Field("blockColor", &ColorBP::blockColor)
        .Field("TopColor", &ColorBP::TopColor)
        .Field("BottomColor", &ColorBP::BottomColor);
}

void ColorPalette::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ColorPalette>("ColorPalette").Field("colors", &ColorPalette::colors);
}

} // namespace KV::Utility
