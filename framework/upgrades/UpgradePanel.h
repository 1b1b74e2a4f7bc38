#pragma once

#include <vector>

#include "framework/events/EventArgs.h"
#include "framework/panels/PanelManager.h"
#include "framework/upgrades/UpgradeButton.h"
#include "framework/upgrades/UpgradeItemData.h"

namespace KV {

// The in-level upgrade panel: loads its upgrades, starts their buttons, and puts the upgrades
// marked for it back to their start at every won level.
class UpgradePanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void OnLevelSuccess(Managers::Events::EventArgs* args);

    const std::vector<engine::Ref<UpgradeItemData>>& ItemDatas() const { return itemDatas; }
    void SetItemDatas(std::vector<engine::Ref<UpgradeItemData>> items) { itemDatas = std::move(items); }

    std::vector<engine::Ref<UpgradeItemData>> itemDatas;
    std::vector<engine::Ref<UpgradeButton>> upgradeButtons;
};

} // namespace KV
