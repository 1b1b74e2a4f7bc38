/*
 * Holds the table that ties event types to their names. It has two readers: EventManager walks the
 * values to open an entry for each type, and the trace looks up the name of a raised event. The
 * table therefore decides which types can be used on the bus, not just how they are printed.
 */
#include "framework/events/EventTypes.h"

#include "base/EnumNames.h"

namespace KV::Managers::Events {
namespace {

// A new event type needs a row here as well as its enum value: without one it gets no bus entry,
// and registering or raising it throws std::out_of_range. Its number also has to be below 64, the
// size of EventManager's table, or Initialize throws. The spelling goes into the trace as it
// stands.
constexpr auto kNames = base::MakeEnumNames<EventTypes>({
    { EventTypes::LevelStart, "LevelStart" },
    { EventTypes::LevelFail, "LevelFail" },
    { EventTypes::LevelSuccess, "LevelSuccess" },
    { EventTypes::LevelFinish, "LevelFinish" },
    { EventTypes::LevelRestart, "LevelRestart" },
    { EventTypes::LoadSceneStart, "LoadSceneStart" },
    { EventTypes::LoadSceneFinish, "LoadSceneFinish" },
    { EventTypes::ProgressChange, "ProgressChange" },
    { EventTypes::VibrationChange, "VibrationChange" },
    { EventTypes::CurrencyEarned, "CurrencyEarned" },
    { EventTypes::CurrencySpent, "CurrencySpent" },
    { EventTypes::BoughtItem, "BoughtItem" },
    { EventTypes::LevelLoaded, "LevelLoaded" },
    { EventTypes::OnStationary, "OnStationary" },
    { EventTypes::OnHoldStart, "OnHoldStart" },
    { EventTypes::OnHoldFinish, "OnHoldFinish" },
    { EventTypes::OnPause, "OnPause" },
    { EventTypes::OnResume, "OnResume" },
    { EventTypes::OnRestartClick, "OnRestartClick" },
    { EventTypes::OnLowStaminaStart, "OnLowStaminaStart" },
    { EventTypes::OnLowStaminaEnd, "OnLowStaminaEnd" },
    { EventTypes::OnStepComplete, "OnStepComplete" },
    { EventTypes::OnStepEndedCompletely, "OnStepEndedCompletely" },
    { EventTypes::OnTakeStepReward, "OnTakeStepReward" },
    { EventTypes::OnFinishConstrucktion, "OnFinishConstrucktion" },
    { EventTypes::OnNextCustomer, "OnNextCustomer" },
    { EventTypes::OnAcceptOffer, "OnAcceptOffer" },
    { EventTypes::OnExpandMap, "OnExpandMap" },
    { EventTypes::OnShrinkMap, "OnShrinkMap" },
    { EventTypes::ShopOpen, "ShopOpen" },
    { EventTypes::ShopClose, "ShopClose" },
    { EventTypes::StartGame, "StartGame" },
    { EventTypes::SelectBundle, "SelectBundle" },
    { EventTypes::IncUpgrade, "IncUpgrade" },
    { EventTypes::RewardedOpen, "RewardedOpen" },
    { EventTypes::InterstitialOpen, "InterstitialOpen" },
    { EventTypes::OnStepStart, "OnStepStart" },
    { EventTypes::OnNeighborhoodCompleted, "OnNeighborhoodCompleted" },
    { EventTypes::SpeedPowerUpEnd, "SpeedPowerUpEnd" },
    { EventTypes::OnBargainAdButtonClicked, "OnBargainAdButtonClicked" },
    { EventTypes::OnBoughtShopItem, "OnBoughtShopItem" },
    { EventTypes::AndroidRatePanelOpen, "AndroidRatePanelOpen" },
    { EventTypes::AndroidRatePanelClose, "AndroidRatePanelClose" },
    { EventTypes::SpeedPowerUpStart, "SpeedPowerUpStart" },
});

} // namespace

std::span<const EventTypes> AllEventTypes()
{
    // EventManager::Initialize marks exactly these types as members.
    return kNames.Values();
}

std::optional<std::string_view> EventTypeName(EventTypes type)
{
    // The result is optional because a number may have no row; WriteBusTrace then falls back to a
    // question mark.
    return kNames.Name(type);
}

} // namespace KV::Managers::Events
