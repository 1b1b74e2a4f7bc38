/*
 * Holds an upgrade's level, value and price and writes level and price to preferences at each
 * change. Upgrade is the one path by which a level rises: it checks, takes payment, then derives
 * the new value and price before telling the level-up handlers. Buttons and other users share the
 * asset, so they read the result from it and keep no copy.
 */
#include "framework/upgrades/UpgradeItemData.h"

#include <algorithm>

#include "framework/boot/DataBase.h"
#include "framework/boot/MainManager.h"
#include "framework/effects/HapticControllerKV.h"
#include "framework/events/EventRunner.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

using Managers::Events::BusCallback;

void UpgradeItemData::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<UpgradeItemData>("UpgradeItemData")
        .Field("name", &UpgradeItemData::name)
        .Field("localizedName", &UpgradeItemData::localizedName)
        .Field("valueCurve", &UpgradeItemData::valueCurve)
        .Field("minValue", &UpgradeItemData::minValue)
        .Field("maxValue", &UpgradeItemData::maxValue)
        .Field("maxLevel", &UpgradeItemData::maxLevel)
        .Field("unlimitedLevel", &UpgradeItemData::unlimitedLevel)
        .Field("reset", &UpgradeItemData::reset)
        .Field("startPrice", &UpgradeItemData::startPrice)
        .Field("additionalPrice", &UpgradeItemData::additionalPrice);
}

void UpgradeItemData::Initialize()
{
    engine::Preferences& prefs = engine::Prefs();
    // With nothing saved, the upgrade starts at level 0 and startPrice. Repeating the load loses
    // no progress, because Upgrade saves both values at once.
    currentLevel = prefs.GetInt(name + "lvl", 0);
    currentPrice_ = prefs.GetFloat(name + "Price", startPrice);
    ComputeValue(false);
    // The maximum is shared by the upgrades and only raised here, so their loading order does not
    // matter.
    DataBase::MaxIncCost = std::max(DataBase::MaxIncCost, currentPrice_);
}

float UpgradeItemData::Progression() const
{
    if (maxLevel == 0) return 0.0f;
    return std::clamp(static_cast<float>(currentLevel) / static_cast<float>(maxLevel), 0.0f, 1.0f);
}

void UpgradeItemData::ComputeValue(bool clampProgress)
{
    // Without levels there is no progress to divide out: the value rests at the curve's start.
    float t = maxLevel == 0 ? 0.0f : static_cast<float>(currentLevel) / static_cast<float>(maxLevel);
    // Progress passes 1 when the level is beyond maxLevel, as unlimitedLevel permits; clamping
    // then reads the curve at 1.
    if (clampProgress) t = std::clamp(t, 0.0f, 1.0f);
    // The curve's result is clamped, so the value stays between minValue and maxValue. With a
    // range of 2 to 6 and level 3 of 10, a curve giving 0.5 at 0.3 yields 4.
    value = minValue + (maxValue - minValue) * std::clamp(valueCurve.Evaluate(t), 0.0f, 1.0f);
}

bool UpgradeItemData::IsMax() const
{
    // A maxLevel of 5 allows five upgrades, from level 0 to 5. A limited upgrade with maxLevel 0
    // is at its maximum from the start.
    return !unlimitedLevel && currentLevel >= maxLevel;
}

bool UpgradeItemData::CanUpgrade(bool priceCheck) const
{
    if (IsMax()) return false;
    if (!priceCheck) return true;
    MainManager& hub = MainManager::Instance();
    // Without a currency manager the balance counts as 0, so no price above 0 can be paid.
    float balance = hub.HasCurrencyManager() ? hub.CurrencyManager().Balance(0) : 0.0f;
    return balance >= currentPrice_;
}

bool UpgradeItemData::Upgrade(bool spendCurrency)
{
    if (!CanUpgrade(spendCurrency)) return false;
    // Pays the truncated price, the same whole number the caption shows.
    if (spendCurrency) Managers::Events::EventRunner::SpendCurrency(0, static_cast<float>(CurrentPrice()), false);
    currentLevel += 1;
    SetLevel();
    ComputeValue(true);
    // Needs the level already raised: with startPrice 100 and an additional 25, reaching level 1
    // sets the next price to 125, and level 2 to 150.
    currentPrice_ = startPrice + (additionalPrice ? additionalPrice->value : 0.0f) * static_cast<float>(currentLevel);
    engine::Prefs().SetFloat(name + "Price", currentPrice_);
    HapticControllerKV::Instance().Vibrate(engine::HapticPreset::Success);
    DataBase::MaxIncCost = std::max(DataBase::MaxIncCost, currentPrice_);
    OnLevelUp();
    return true;
}

void UpgradeItemData::SetLevel()
{
    engine::Prefs().SetInt(name + "lvl", currentLevel);
}

void UpgradeItemData::ResetData()
{
    // Resets the saved values only; level, value and price in memory stay until Initialize reads
    // them back.
    if (!reset) return;
    engine::Prefs().SetInt(name + "lvl", 0);
    engine::Prefs().SetFloat(name + "Price", startPrice);
}

std::string UpgradeItemData::PriceCaption() const
{
    return IsMax() ? "Max" : std::to_string(CurrentPrice());
}

void UpgradeItemData::AddLevelUpHandler(engine::Component& owner, std::function<void()> handler)
{
    // Duplicates are not filtered: an owner added twice is called twice per upgrade, so ask
    // HasLevelUpHandler first where that matters.
    levelUpHandlers.push_back({ engine::Ref<engine::Component>(owner), std::move(handler) });
    auto& bus = MainManager::Instance().EventManager();
    auto clear = BusCallback::Bind<&UpgradeItemData::ClearLevelUpHandlers>(this);
    bus.RegisterOnce(EventTypes::LevelFinish, clear, true);
}

bool UpgradeItemData::HasLevelUpHandler(const engine::Component& owner) const
{
    return std::any_of(levelUpHandlers.begin(), levelUpHandlers.end(),
        [&](const LevelUpHandler& entry) { return entry.owner.Get() == &owner; });
}

void UpgradeItemData::OnLevelUp()
{
    // Entries of destroyed owners are dropped here, so until the next upgrade LevelUpHandlerCount
    // may still include them.
    std::erase_if(levelUpHandlers, [](const LevelUpHandler& entry) { return !entry.owner; });
    // A handler may add another; run over the list as it was.
    auto handlers = levelUpHandlers;
    // The owner is tested again because an earlier handler in this run may have destroyed it.
    for (const LevelUpHandler& entry : handlers)
        if (entry.owner) entry.handler();
}

void UpgradeItemData::ClearLevelUpHandlers(Managers::Events::EventArgs*)
{
    levelUpHandlers.clear();
}

} // namespace KV
