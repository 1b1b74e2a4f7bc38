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

Display& Current()
{
    return PerEngine<Display>::Get();
}

} // namespace

int Screen::Width()
{
    return Current().width;
}
int Screen::Height()
{
    return Current().height;
}
float Screen::Dpi()
{
    return Current().dpi;
}
Rect Screen::SafeArea()
{
    return Current().safeArea;
}

void Screen::SetSize(int width, int height)
{
    Display& display = Current();
    display.width = width;
    display.height = height;
    display.safeArea = Bounds();
}

void Screen::SetDpi(float dpi)
{
    Current().dpi = dpi;
}
void Screen::SetSafeArea(Rect area)
{
    Current().safeArea = area;
}

} // namespace engine
