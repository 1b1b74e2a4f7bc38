#include "game/props/HiddenObjectList.h"

namespace Game {

void HiddenObjectList::HideAll()
{
    for (const auto& object : hiddenObjects)
        if (object) object->Show();
}

} // namespace Game
