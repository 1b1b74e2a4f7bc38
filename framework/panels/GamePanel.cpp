/*
 * Fills the in-level panel and then keeps it current from bus events. Initialize shows the panel,
 * registers the handlers, sets up the currency counters and the level label, and then initializes
 * the child parts. Afterwards a currency event makes SpendMoney pass the stored balance to the
 * matching counter, while the stamina events switch the alert on and off. A currency's id is also
 * its index in currencyPanels, and CurrencyPanel does the range check for the other methods.
 */
#include "framework/panels/GamePanel.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <string>

#include "framework/boot/IInitializable.h"
#include "framework/boot/MainManager.h"
#include "framework/boot/SettingsManager.h"
#include "framework/currencies/CurrencyManager.h"
#include "framework/widgets/Localizer.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Prefs.h"

namespace KV {

using Managers::Events::BusCallback;
using Managers::Events::CurrencyArgs;

void GamePanel::Initialize()
{
    PanelManager::Initialize();
    Appear(nullptr);
    std::string word = Localizer::GetString(levelLocalizeId);
    // An empty lookup falls back to the English word, so the number is still labelled.
    levelString_ = word.empty() ? "Level" : word;
    if (bargainPanel) bargainPanel->Initialize();

    auto& bus = MainManager::Instance().EventManager();
    bus.Register(EventTypes::CurrencySpent, BusCallback::Bind<&GamePanel::SpendMoney>(this), true);
    // Earning shares the handler for spending, because it displays the resulting balance and does
    // not apply the change itself.
    bus.Register(EventTypes::CurrencyEarned, BusCallback::Bind<&GamePanel::SpendMoney>(this), true);
    bus.Register(EventTypes::OnLowStaminaStart, BusCallback::Bind<&GamePanel::LowStaminaStart>(this), true);
    bus.Register(EventTypes::OnLowStaminaEnd, BusCallback::Bind<&GamePanel::LowStaminaEnd>(this), true);

    CurrencyManager& store = CurrencyManager::Current();
    // Currencies without a counter are skipped, so the store may hold more of them than the panel
    // shows.
    for (int i = 0; i < store.Count(); ++i)
        if (CurrencyUI* panel = CurrencyPanel(i)) panel->Initialize(*store.Find(i));
    if (alertText) alertText->SetActive(false);
    // The saved level counts from 0: a stored 4 is shown as 5.
    if (levelText) levelText->SetText(levelString_ + " " + std::to_string(engine::Prefs().GetInt("Level", 0) + 1));
    if (settingsButton) settingsButton->SetActive(true);
    // A second pass, so each counter has been given its currency before it receives a balance.
    for (int i = 0; i < store.Count(); ++i)
        if (CurrencyUI* panel = CurrencyPanel(i)) panel->SetCurrency(store.Balance(i));

    // Runs last, so the parts start with the counters and the label already filled in.
    for (IInitializable* part : GetObject().GetComponentsInChildren<IInitializable>(true))
        part->Initialize();
}

void GamePanel::Settings()
{
    MainManager& hub = MainManager::Instance();
    // A missing manager and a manager without a panel both end as nullptr and share the error
    // below.
    PanelManager* panel = hub.HasSettingsManager() ? hub.SettingsManager().SettingsPanel() : nullptr;
    if (!panel) {
        engine::Console::Error("GamePanel: there is no settings panel to show", this);
        return;
    }
    panel->Appear(nullptr);
}

CurrencyUI* GamePanel::CurrencyPanel(int currencyId) const
{
    // Callers must test the result: it is nullptr for an id outside the list and also for a listed
    // entry whose reference is empty.
    if (currencyId < 0 || currencyId >= static_cast<int>(currencyPanels.size())) return nullptr;
    return currencyPanels[static_cast<size_t>(currencyId)].Get();
}

void GamePanel::SpendMoney(Managers::Events::EventArgs* args)
{
    // The cast gives nullptr for null arguments as well as for another event type, and both are
    // ignored.
    auto* change = dynamic_cast<CurrencyArgs*>(args);
    if (!change) return;
    CurrencyUI* panel = CurrencyPanel(change->currencyId);
    if (!panel) return;
    // Read from the store instead of being added up from events, so the counter cannot drift from
    // the real balance.
    float balance = CurrencyManager::Current().Balance(change->currencyId);
    // Both branches pass the same balance; the event only chooses which setter receives it.
    if (change->addIncrementally)
        panel->SetCurrencyIncremental(balance);
    else
        panel->SetCurrency(balance);
}

void GamePanel::LowStaminaStart(Managers::Events::EventArgs*)
{
    if (alertText) alertText->SetActive(true);
}

void GamePanel::LowStaminaEnd(Managers::Events::EventArgs*)
{
    if (alertText) alertText->SetActive(false);
}

void GamePanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<GamePanel>("GamePanel")
        .Base<PanelManager>()
        .Field("settingsButton", &GamePanel::settingsButton)
        .Field("levelText", &GamePanel::levelText)
        .Field("levelLocalizeId", &GamePanel::levelLocalizeId)
        .Field("currencyPanels", &GamePanel::currencyPanels)
        .Field("chapterProgress", &GamePanel::chapterProgress)
        .Field("staminaBar", &GamePanel::staminaBar)
        .Field("bargainPanel", &GamePanel::bargainPanel)
        .Field("alertText", &GamePanel::alertText)
        .Field("currencyParent", &GamePanel::currencyParent)
        .Field("rvPanelsParent", &GamePanel::rvPanelsParent)
        .Method<&GamePanel::Settings>("Settings");
}

} // namespace KV
