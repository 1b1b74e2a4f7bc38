/*
 * Starts the upgrades and their buttons in the order they depend on, then waits for LevelSuccess
 * to reset the upgrades. It works on the shared assets directly, and whether one is really reset
 * is decided by its own flag.
 */
#include "framework/upgrades/UpgradePanel.h"

#include "framework/boot/MainManager.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void UpgradePanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<UpgradePanel>("UpgradePanel")
        .Base<PanelManager>()
        .Field("itemDatas", &UpgradePanel::itemDatas)
        .Field("upgradeButtons", &UpgradePanel::upgradeButtons);
}

void UpgradePanel::Initialize()
{
    PanelManager::Initialize();
    // Items load before the buttons start, since each button draws its item's level and price
    // during its own Initialize.
    for (const auto& item : itemDatas)
        if (item) item->Initialize();
    for (const auto& button : upgradeButtons)
        if (button) button->Initialize();
    auto& bus = MainManager::Instance().EventManager();
    auto handler = Managers::Events::BusCallback::Bind<&UpgradePanel::OnLevelSuccess>(this);
    bus.Unregister(EventTypes::LevelSuccess, handler);
    bus.Register(EventTypes::LevelSuccess, handler, true);
}

void UpgradePanel::OnLevelSuccess(Managers::Events::EventArgs*)
{
    for (const auto& item : itemDatas)
        if (item) item->ResetData();
}

} // namespace KV
