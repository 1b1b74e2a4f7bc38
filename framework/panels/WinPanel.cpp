/*
 * Writes the level line each time the panel appears, and on the next-level action fades the panel
 * out and loads the menu level.
 */
#include "framework/panels/WinPanel.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <string>

#include "framework/boot/MainManager.h"
#include "framework/level/LevelManager.h"
#include "framework/widgets/Localizer.h"
#include "platform/engine/loop/Prefs.h"

namespace KV {

void WinPanel::Appear(Managers::Events::EventArgs* eventArgs)
{
    PanelManager::Appear(eventArgs);
    // Without a localised word the label reads as the in-level one does.
    std::string word = Localizer::GetString(localizedLevel);
    // With a saved level of 7 and no localised word the text is "Level 7". If nothing has been
    // saved yet, the number is 0.
    if (levelText)
        levelText->SetText((word.empty() ? "Level" : word) + " " + std::to_string(engine::Prefs().GetInt("Level", 0)));
}

void WinPanel::HandleNextLevel()
{
    // This only starts the fade; the load is requested right away, without waiting for the fade to
    // end.
    Disappear();
    MainManager::Instance().LevelManager().LoadMenuLevel();
}

void WinPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<WinPanel>("WinPanel")
        .Base<PanelManager>()
        .Field("levelText", &WinPanel::levelText)
        .Field("localizedLevel", &WinPanel::localizedLevel)
        .Method<&WinPanel::HandleNextLevel>("HandleNextLevel");
}

} // namespace KV
