/*
 * Keeps a start counter in the preferences and, when a question is due, waits a second and raises
 * the panel's open event unless the stored flag says the player has rated.
 */
#include "framework/rate/AppReview.h"

#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void AppReview::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<AppReview>("AppReview").Field("showRate", &AppReview::showRate);
}

void AppReview::Initialize()
{
    engine::Preferences& prefs = engine::Prefs();
    if (!prefs.HasKey("RateMe")) {
        GetRateView();
        prefs.SetInt("RateMe", 0);
        return;
    }
    int counted = prefs.GetInt("RateMe");
    // With showRate at 3, the first start asks and stores 0, the next three store 1, 2 and 3, and
    // the fifth resets to 0 and asks again.
    if (counted < showRate) {
        prefs.SetInt("RateMe", counted + 1);
        return;
    }
    prefs.SetInt("RateMe", 0);
    GetRateView();
}

void AppReview::GetRateView()
{
    // Stopping the earlier routine leaves at most one question pending.
    StopRoutine(timer_);
    timer_ = StartRoutine(AskAfterASecond());
}

engine::Routine AppReview::AskAfterASecond()
{
    co_await engine::WaitSeconds(1.0);
    if (engine::Prefs().GetInt("AndroidRate", 0) != 1) GetRateAndroid();
}

void AppReview::GetRateAndroid()
{
    engine::Console::Info("CallAndroidRate");
    MainManager::Instance().EventManager().InvokeEvent(EventTypes::AndroidRatePanelOpen, nullptr);
}

void AppReview::OnDisable()
{
    StopRoutine(timer_);
}

} // namespace KV
