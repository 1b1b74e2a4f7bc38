#include "framework/widgets/ColorPalette.h"

namespace KV::Utility {

void ColorPalette::FixColorAlpha()
{
    for (ColorBP& entry : colors) {
        entry.blockColor.a = 255.0f;
        entry.TopColor.a = 255.0f;
        entry.BottomColor.a = 255.0f;
    }
}

} // namespace KV::Utility
