#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Scene data stores these by number: never renumber. 41 is retired.
enum class EventTypes : int32_t {
    LevelStart = 0,
    LevelFail = 1,
    LevelSuccess = 2,
    LevelFinish = 3,
    LevelRestart = 4,
    LoadSceneStart = 5,
    LoadSceneFinish = 6,
    ProgressChange = 7,
    VibrationChange = 8,
    CurrencyEarned = 9,
    CurrencySpent = 10,
    BoughtItem = 11,
    LevelLoaded = 12,
    OnStationary = 13,
    OnHoldStart = 14,
    OnHoldFinish = 15,
    OnPause = 16,
    OnResume = 17,
    OnRestartClick = 18,
    OnLowStaminaStart = 19,
    OnLowStaminaEnd = 20,
    OnStepComplete = 21,
    OnStepEndedCompletely = 22,
    OnTakeStepReward = 23,
    OnFinishConstrucktion = 24,
    OnNextCustomer = 25,
    OnAcceptOffer = 26,
    OnExpandMap = 27,
    OnShrinkMap = 28,
    ShopOpen = 29,
    ShopClose = 30,
    StartGame = 31,
    SelectBundle = 32,
    IncUpgrade = 33,
    RewardedOpen = 34,
    InterstitialOpen = 35,
    OnStepStart = 36,
    OnNeighborhoodCompleted = 37,
    SpeedPowerUpEnd = 38,
    OnBargainAdButtonClicked = 39,
    OnBoughtShopItem = 40,
    AndroidRatePanelOpen = 42,
    AndroidRatePanelClose = 43,
    SpeedPowerUpStart = 44,
};

namespace KV::Managers::Events {

// Every member in ascending value order.
std::span<const EventTypes> AllEventTypes();

// The member's name, or nothing for a number that is not a member.
std::optional<std::string_view> EventTypeName(EventTypes type);

} // namespace KV::Managers::Events
