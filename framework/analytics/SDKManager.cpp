/*
 * Listens on the event bus and turns game events into named analytics events with text parameters.
 * Initialize subscribes the handlers and starts the clocks; each handler builds its labels from
 * the level manager and the event's arguments, and Report passes the result to the analytics
 * service. Two marks in real time are kept, one for the focus period and one for the current step.
 * The step count grows with completed steps and is sent when focus is lost.
 */
#include "framework/analytics/SDKManager.h"

#include <cmath>

#include "framework/boot/KitService.h"
#include "framework/boot/MainManager.h"
#include "framework/level/LevelManager.h"
#include "kit/core/services/IFirebaseService.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

using Managers::Events::BusCallback;
using Managers::Events::EventArgs;
using Managers::Events::NeighborhoodDataArgs;
using Managers::Events::StepDataArgs;
using Managers::Events::StringArgs;

void SDKManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SDKManager>("SDKManager").Method<&SDKManager::CustomLogEvent>("CustomLogEvent");
}

void SDKManager::Initialize()
{
    // A second pass would register the handlers again and log events twice.
    if (isInitialized) return;
    auto& bus = MainManager::Instance().EventManager();
    auto add = [&bus](EventTypes type, BusCallback callback) { bus.Register(type, callback, false); };
    add(EventTypes::LevelStart, BusCallback::Bind<&SDKManager::LogLevelStartEvent>(this));
    add(EventTypes::LevelSuccess, BusCallback::Bind<&SDKManager::LogLevelCompleteEvent>(this));
    add(EventTypes::OnStepStart, BusCallback::Bind<&SDKManager::StepStarted>(this));
    add(EventTypes::OnStepEndedCompletely, BusCallback::Bind<&SDKManager::StepCompleted>(this));
    add(EventTypes::OnNeighborhoodCompleted, BusCallback::Bind<&SDKManager::NeighborhoodCompleted>(this));
    add(EventTypes::IncUpgrade, BusCallback::Bind<&SDKManager::IncUpgrade>(this));
    add(EventTypes::OnBoughtShopItem, BusCallback::Bind<&SDKManager::OnBoughtShopItem>(this));
    add(EventTypes::RewardedOpen, BusCallback::Bind<&SDKManager::RewardedOpen>(this));
    add(EventTypes::InterstitialOpen, BusCallback::Bind<&SDKManager::InterstitialOpen>(this));
    isInitialized = true;
    startTime = Now();
    // Gives a step that completes without a start event a sensible mark to be timed from.
    stepStartTime = startTime;
    _stepCount = 0;
    engine::Preferences& prefs = engine::Prefs();
    // The flag is stored before the report, so first_launch is tried once per preference store,
    // even when no analytics service is there to take it.
    if (prefs.GetInt(FirstLaunchKey, 0) == 0) {
        prefs.SetInt(FirstLaunchKey, 1);
        Report("first_launch");
    }
}

std::string SDKManager::LevelLog() const
{
    MainManager* hub = MainManager::Existing();
    // Without a level manager a fixed label stands in, so events raised before a level exists are
    // still reported.
    if (!hub || !hub->levelManager) return "Stage 0 / Level 0 ";
    const KV::LevelManager& levels = hub->LevelManager();
    return "Stage " + std::to_string(levels.CurrentNeighborhoodIndex()) + " / Level " +
        std::to_string(levels.CurrentLevelIndex()) + " " + levels.CurrentLevelName();
}

void SDKManager::CustomLogEvent(const std::string& name)
{
    Report(name);
}

void SDKManager::LogLevelStartEvent(EventArgs*)
{
    Report("level_start", { { "level_id", LevelLog() } });
}

void SDKManager::LogLevelCompleteEvent(EventArgs*)
{
    Report("level_completed", { { "level_id", LevelLog() } });
}

std::string SDKManager::StepLabel(const StepDataArgs& step) const
{
    // Stage 1, level 3 "Roof", step 2 "Nails" gives "Stage 1 / Level 3 Roof / Step 2 Nails".
    return LevelLog() + " / Step " + std::to_string(step.StepIndex) + " " + step.StepName;
}

void SDKManager::StepStarted(EventArgs* args)
{
    // The clock restarts before the argument check, so a start event without step data still
    // resets the timing.
    stepStartTime = Now();
    if (auto* step = dynamic_cast<StepDataArgs*>(args)) Report("step_start", { { "step_id", StepLabel(*step) } });
}

void SDKManager::StepCompleted(EventArgs* args)
{
    // Counted whatever the arguments are; only the report needs step data.
    _stepCount += 1;
    std::string seconds = WholeSecondsSince(stepStartTime);
    if (auto* step = dynamic_cast<StepDataArgs*>(args))
        Report("step_completed", { { "step_id", StepLabel(*step) }, { "step_time", seconds } });
}

void SDKManager::NeighborhoodCompleted(EventArgs* args)
{
    // The cast gives null for null arguments and for another argument type, and then nothing is
    // reported. IncUpgrade and OnBoughtShopItem follow the same rule.
    if (auto* neighborhood = dynamic_cast<NeighborhoodDataArgs*>(args))
        Report("stage_completed",
            { { "stage_id",
                "Stage " + std::to_string(neighborhood->NeighborhoodIndex) + " " + neighborhood->NeighborhoodName } });
}

void SDKManager::IncUpgrade(EventArgs* args)
{
    if (auto* upgrade = dynamic_cast<StringArgs*>(args)) Report("Upgrade_used", { { "Upgrade_name", upgrade->value } });
}

void SDKManager::OnBoughtShopItem(EventArgs* args)
{
    if (auto* item = dynamic_cast<StringArgs*>(args)) Report("ShopItem_Purchased", { { "Item_name", item->value } });
}

void SDKManager::RewardedOpen(EventArgs* args)
{
    // Here missing or other arguments do not drop the event: it goes out under the bare name
    // "RewardedOpenFor_".
    auto* placement = dynamic_cast<StringArgs*>(args);
    Report("RewardedOpenFor_" + (placement ? placement->value : std::string()));
}

void SDKManager::InterstitialOpen(EventArgs*)
{
    Report("InterstitialOpen");
}

void SDKManager::ShowBanner(EventArgs*)
{
    Report("ShowBanner");
}

void SDKManager::OnApplicationFocus(bool focused)
{
    // Gaining focus opens a new period and zeroes the count; losing it reports the period. With
    // the mark at 10.0 and focus lost at 75.9, session_time is "65".
    if (focused) {
        startTime = Now();
        _stepCount = 0;
        return;
    }
    Report("session_ended",
        { { "session_time", WholeSecondsSince(startTime) }, { "steps_played", std::to_string(_stepCount) } });
}

void SDKManager::Report(const std::string& name, const Tavelund::Firebase::EventParameters& parameters)
{
    // Without an analytics service (not started, or switched off) there is nobody to tell.
    auto service = KitService<Tavelund::Firebase::IFirebaseService>::Get();
    if (!service) return;
    if (parameters.empty())
        service->LogEvent(name);
    else
        service->LogEvent(name, parameters);
}

// Keeps running while game time is frozen, as it is during an ad, so that time counts towards the
// durations.
double SDKManager::Now()
{
    return engine::Time().RealTime();
}

std::string SDKManager::WholeSecondsSince(double start)
{
    // Clamped so that a mark ahead of the clock gives "0", then rounded down: 12.9 seconds becomes
    // "12".
    double elapsed = std::max(0.0, Now() - start);
    return std::to_string(static_cast<long long>(std::floor(elapsed)));
}

} // namespace KV
