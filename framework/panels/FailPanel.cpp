/*
 * Writes the level number when the fail panel appears, and on restart hides the panel before
 * requesting the scene load through EventRunner.
 */
#include "framework/panels/FailPanel.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <string>

#include "framework/events/EventRunner.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/Object.h"

namespace KV {

void FailPanel::Appear(Managers::Events::EventArgs* eventArgs)
{
    PanelManager::Appear(eventArgs);
    // The saved level counts from 0 and the label from 1, so an absent value reads "Level 1".
    if (levelText) levelText->SetText("Level " + std::to_string(engine::Prefs().GetInt("Level", 0) + 1));
}

void FailPanel::HandleRestartButton()
{
    Disappear();
    Managers::Events::EventRunner::LoadSceneStart(false);
}

void FailPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<FailPanel>("FailPanel")
        .Base<PanelManager>()
        .Field("levelText", &FailPanel::levelText)
        .Method<&FailPanel::HandleRestartButton>("HandleRestartButton");
}

} // namespace KV
