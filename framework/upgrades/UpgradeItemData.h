#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/events/EventArgs.h"
#include "framework/remote/FloatVariable.h"
#include "kit/core/localization/LocalizedText.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// One incremental upgrade: a level, the value it gives and the price of the next level.
// Shared by every user; its level and price are saved under `name` + "lvl" / "Price".
class UpgradeItemData : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Loads the saved level and price and computes the value.
    void Initialize();
    bool IsMax() const;
    bool CanUpgrade(bool priceCheck) const;
    // One level up; with `spendCurrency` the price is checked and paid in currency 0.
    bool Upgrade(bool spendCurrency);
    void SetLevel();
    void ResetData();

    // clamp01(currentLevel / maxLevel); 0 when maxLevel is 0.
    float Progression() const;
    int CurrentPrice() const { return static_cast<int>(currentPrice_); }
    // "Max" at the last level, else the price in decimal.
    std::string PriceCaption() const;
    // The display name: the text of localizedName's entry in the active language, else `name`.
    std::string LocalizedName() const
    {
        std::string text = localizedName.localizedEntry.Value();
        return text.empty() ? name : text;
    }

    // Runs `handler` after every successful upgrade while `owner` lives, until the level ends.
    void AddLevelUpHandler(engine::Component& owner, std::function<void()> handler);
    size_t LevelUpHandlerCount() const { return levelUpHandlers.size(); }
    bool HasLevelUpHandler(const engine::Component& owner) const;

    std::string name;
    Tavelund::Localization::LocalizedText localizedName;
    float value = 0.0f;
    engine::AnimationCurve valueCurve;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    int currentLevel = 0;
    int maxLevel = 0;
    bool unlimitedLevel = false;
    bool reset = false;
    float startPrice = 0.0f;
    engine::Ref<FloatVariable> additionalPrice;

protected:
    void OnLoaded() override { Initialize(); }

private:
    struct LevelUpHandler {
        engine::Ref<engine::Component> owner;
        std::function<void()> handler;
    };

    void ComputeValue(bool clampProgress);
    void OnLevelUp();
    void ClearLevelUpHandlers(Managers::Events::EventArgs* args);

    float currentPrice_ = 0.0f;
    std::vector<LevelUpHandler> levelUpHandlers;
};

} // namespace KV
