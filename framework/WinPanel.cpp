/*
 * Adds the level line when the panel appears, and on "next level" hides the panel before loading
 * the menu level.
 */
#include "framework/WinPanel.h"

#include <string>

#include "framework/LevelManager.h"
#include "framework/Localizer.h"
#include "framework/MainManager.h"

namespace KV {

void WinPanel::Appear(Managers::Events::EventArgs* eventArgs) {
    PanelManager::Appear(eventArgs);
    // The label is optional. The number is the stored Level, or 0 when none is stored.
    if (levelText)
        levelText->SetText(Localizer::GetString(localizedLevel) + " " +
                           std::to_string(engine::Prefs().GetInt("Level", 0)));
}

void WinPanel::HandleNextLevel() {
    Disappear();
    MainManager::Instance().LevelManager().LoadMenuLevel();
}

} // namespace KV
