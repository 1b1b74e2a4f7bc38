#include "framework/events/EventTypes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace KV::Managers::Events {
namespace {

using Entry = std::pair<EventTypes, std::string_view>;

constexpr std::array kNames{
    Entry{EventTypes::LevelStart, "LevelStart"},
    Entry{EventTypes::LevelFail, "LevelFail"},
    Entry{EventTypes::LevelSuccess, "LevelSuccess"},
    Entry{EventTypes::LevelFinish, "LevelFinish"},
    Entry{EventTypes::LevelRestart, "LevelRestart"},
    Entry{EventTypes::LoadSceneStart, "LoadSceneStart"},
    Entry{EventTypes::LoadSceneFinish, "LoadSceneFinish"},
    Entry{EventTypes::ProgressChange, "ProgressChange"},
    Entry{EventTypes::VibrationChange, "VibrationChange"},
    Entry{EventTypes::CurrencyEarned, "CurrencyEarned"},
    Entry{EventTypes::CurrencySpent, "CurrencySpent"},
    Entry{EventTypes::BoughtItem, "BoughtItem"},
    Entry{EventTypes::LevelLoaded, "LevelLoaded"},
    Entry{EventTypes::OnStationary, "OnStationary"},
    Entry{EventTypes::OnHoldStart, "OnHoldStart"},
    Entry{EventTypes::OnHoldFinish, "OnHoldFinish"},
    Entry{EventTypes::OnPause, "OnPause"},
    Entry{EventTypes::OnResume, "OnResume"},
    Entry{EventTypes::OnRestartClick, "OnRestartClick"},
    Entry{EventTypes::OnLowStaminaStart, "OnLowStaminaStart"},
    Entry{EventTypes::OnLowStaminaEnd, "OnLowStaminaEnd"},
    Entry{EventTypes::OnStepComplete, "OnStepComplete"},
    Entry{EventTypes::OnStepEndedCompletely, "OnStepEndedCompletely"},
    Entry{EventTypes::OnTakeStepReward, "OnTakeStepReward"},
    Entry{EventTypes::OnFinishConstrucktion, "OnFinishConstrucktion"},
    Entry{EventTypes::OnNextCustomer, "OnNextCustomer"},
    Entry{EventTypes::OnAcceptOffer, "OnAcceptOffer"},
    Entry{EventTypes::OnExpandMap, "OnExpandMap"},
    Entry{EventTypes::OnShrinkMap, "OnShrinkMap"},
    Entry{EventTypes::ShopOpen, "ShopOpen"},
    Entry{EventTypes::ShopClose, "ShopClose"},
    Entry{EventTypes::StartGame, "StartGame"},
    Entry{EventTypes::SelectBundle, "SelectBundle"},
    Entry{EventTypes::IncUpgrade, "IncUpgrade"},
    Entry{EventTypes::RewardedOpen, "RewardedOpen"},
    Entry{EventTypes::InterstitialOpen, "InterstitialOpen"},
    Entry{EventTypes::OnStepStart, "OnStepStart"},
    Entry{EventTypes::OnNeighborhoodCompleted, "OnNeighborhoodCompleted"},
    Entry{EventTypes::SpeedPowerUpEnd, "SpeedPowerUpEnd"},
    Entry{EventTypes::OnBargainAdButtonClicked, "OnBargainAdButtonClicked"},
    Entry{EventTypes::OnBoughtShopItem, "OnBoughtShopItem"},
    Entry{EventTypes::AndroidRatePanelOpen, "AndroidRatePanelOpen"},
    Entry{EventTypes::AndroidRatePanelClose, "AndroidRatePanelClose"},
    Entry{EventTypes::SpeedPowerUpStart, "SpeedPowerUpStart"},
};

constexpr auto kTypes = [] {
    std::array<EventTypes, kNames.size()> types{};
    for (size_t i = 0; i < kNames.size(); ++i) types[i] = kNames[i].first;
    return types;
}();

} // namespace

std::span<const EventTypes> AllEventTypes() { return kTypes; }

std::optional<std::string_view> EventTypeName(EventTypes type) {
    auto it = std::find_if(kNames.begin(), kNames.end(), [type](const Entry& e) { return e.first == type; });
    if (it == kNames.end()) return std::nullopt;
    return it->second;
}

} // namespace KV::Managers::Events
