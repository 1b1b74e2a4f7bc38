/*
 * Keeps the display's size, density and safe area in one Display obtained through PerEngine, which
 * the getters and setters of Screen share.
 */
#include "platform/engine/ui/Screen.h"

#include "platform/engine/loop/PerEngine.h"

namespace engine {

namespace {

// A portrait phone until the host says otherwise.
struct Display {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea { 0.0f, 0.0f, 1080.0f, 1920.0f };
};

Display& CurrentDisplay()
{
    return PerEngine<Display>::Get();
}

} // namespace

int Screen::Width()
{
    return CurrentDisplay().width;
}
int Screen::Height()
{
    return CurrentDisplay().height;
}
float Screen::Dpi()
{
    return CurrentDisplay().dpi;
}
Rect Screen::SafeArea()
{
    return CurrentDisplay().safeArea;
}

void Screen::SetSize(int width, int height)
{
    Display& display = CurrentDisplay();
    display.width = width;
    display.height = height;
    // Bounds reads the width and height back, so both must be stored first. A custom safe area
    // therefore has to be set after the size.
    display.safeArea = Bounds();
}

void Screen::SetDpi(float dpi)
{
    CurrentDisplay().dpi = dpi;
}
void Screen::SetSafeArea(Rect area)
{
    CurrentDisplay().safeArea = area;
}

} // namespace engine
