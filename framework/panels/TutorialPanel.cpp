/*
 * Chooses one hint from the configured control scheme during Initialize, then follows the level's
 * events. The hint itself is switched on once; from then on Hide and Show switch the whole panel
 * object without a fade, so the choice survives restarts.
 */
#include "framework/panels/TutorialPanel.h"

#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

using Managers::Events::BusCallback;

void TutorialPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<TutorialPanel>("TutorialPanel")
        .Base<PanelManager>()
        .Field("tutorialPanels", &TutorialPanel::tutorialPanels);
}

void TutorialPanel::Initialize()
{
    PanelManager::Initialize();
    MainManager& hub = MainManager::Instance();
    auto& bus = hub.EventManager();
    bus.Register(EventTypes::LevelStart, BusCallback::Bind<&TutorialPanel::Hide>(this), true);
    bus.Register(EventTypes::LevelFinish, BusCallback::Bind<&TutorialPanel::Show>(this), true);
    bus.Register(EventTypes::LevelRestart, BusCallback::Bind<&TutorialPanel::Show>(this), true);
    ControllerType controller = hub.editorGameSettings ? hub.EditorGameSettings().controllerType : ControllerType::None;
    // The list has no entry for None, so an index is one less than the scheme's number: scheme 3
    // uses tutorialPanels[2].
    tutorialId = static_cast<int>(controller) - 1;
    if (controller != ControllerType::None) {
        // The range is tested before the entry is read. A scheme beyond the list or with an empty
        // entry is reported as an error, and the panel still appears.
        if (tutorialId >= 0 && static_cast<size_t>(tutorialId) < tutorialPanels.size() && tutorialPanels[tutorialId])
            tutorialPanels[static_cast<size_t>(tutorialId)]->GetObject().SetActive(true);
        else
            engine::Console::Error("TutorialPanel: no hint for control scheme " + std::to_string(tutorialId + 1), this);
    }
    Appear(nullptr);
}

void TutorialPanel::Hide(Managers::Events::EventArgs*)
{
    GetObject().SetActive(false);
}

void TutorialPanel::Show(Managers::Events::EventArgs*)
{
    GetObject().SetActive(true);
}

} // namespace KV
