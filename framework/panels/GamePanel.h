#pragma once

#include <string>
#include <vector>

#include "framework/currencies/CurrencyUI.h"
#include "framework/panels/FillPanel.h"
#include "framework/panels/PanelManager.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The in-level panel: level label, currency counters, low-stamina alert, settings button,
// and the parent of the gameplay's bars and panels.
class GamePanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;

    void SpendMoney(Managers::Events::EventArgs* args);
    void LowStaminaStart(Managers::Events::EventArgs* args);
    void LowStaminaEnd(Managers::Events::EventArgs* args);
    // For the settings button: shows the settings manager's panel.
    void Settings();

    // Entry i counts currency i; nullptr when there is none.
    CurrencyUI* CurrencyPanel(int currencyId) const;
    const std::string& LevelString() const { return levelString_; }

    engine::Ref<engine::Object> settingsButton;
    engine::Ref<engine::Text> levelText;
    std::string levelLocalizeId;
    std::vector<engine::Ref<CurrencyUI>> currencyPanels;
    // The gameplay's chapter bar and bargain panel derive from these.
    engine::Ref<FillPanel> chapterProgress;
    engine::Ref<FillPanel> staminaBar;
    engine::Ref<PanelManager> bargainPanel;
    engine::Ref<engine::Object> alertText;
    engine::Ref<engine::Transform> currencyParent;
    engine::Ref<engine::Transform> rvPanelsParent;

private:
    std::string levelString_ = "Level";
};

} // namespace KV
