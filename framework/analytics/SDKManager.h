#pragma once

#include <string>
#include <string_view>

#include "framework/boot/MonoSingleton.h"
#include "framework/events/EventArgs.h"
#include "kit/core/services/FirebaseEventParameters.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Turns the game's bus events into analytics events of the kit's analytics service, and
// reports how long each focus period lasted. Durations are whole seconds of real time.
class SDKManager : public MonoSingleton<SDKManager> {
public:
    static constexpr std::string_view FullTypeName = "KV::SDKManager";
    static constexpr const char* FirstLaunchKey = "FirstLaunch";

    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    // "Stage <neighbourhood index> / Level <level index> <level name>".
    std::string LevelLog() const;
    void CustomLogEvent(const std::string& name);

    void LogLevelStartEvent(Managers::Events::EventArgs* args);
    void LogLevelCompleteEvent(Managers::Events::EventArgs* args);
    void StepStarted(Managers::Events::EventArgs* args);
    void StepCompleted(Managers::Events::EventArgs* args);
    void NeighborhoodCompleted(Managers::Events::EventArgs* args);
    void IncUpgrade(Managers::Events::EventArgs* args);
    void OnBoughtShopItem(Managers::Events::EventArgs* args);
    void RewardedOpen(Managers::Events::EventArgs* args);
    void InterstitialOpen(Managers::Events::EventArgs* args);
    void ShowBanner(Managers::Events::EventArgs* args);

    bool IsInitialized() const { return isInitialized; }
    int StepCount() const { return _stepCount; }

protected:
    void OnApplicationFocus(bool focused) override;

private:
    void Report(const std::string& name, const Tavelund::Firebase::EventParameters& parameters = {});
    std::string StepLabel(const Managers::Events::StepDataArgs& step) const;
    static double Now();
    static std::string WholeSecondsSince(double start);

    bool isInitialized = false;
    int _stepCount = 0;
    double startTime = 0.0;
    double stepStartTime = 0.0;
};

} // namespace KV
