/*
 * Tests delays, asset lookup, text and fill widgets, the switch and the button by stepping the
 * clock and reading the result partway and at the end. Time scale 0 is used to tell game time from
 * real time: delays must stand still, while the text counter must go on. Most waits stop just
 * short of or just after the expected moment, so changing a duration means changing the waits with
 * it.
 */
#include <gtest/gtest.h>

#include "framework/boot/SettingsManager.h"
#include "framework/input/TriggerEnterHandler.h"
#include "framework/loading/AssetManager.h"
#include "framework/panels/FillPanel.h"
#include "framework/utility/Delayer.h"
#include "framework/widgets/IncrementText.h"
#include "framework/widgets/KVButton.h"
#include "framework/widgets/KVToggle.h"
#include "platform/engine/input/Haptics.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

class WidgetTest : public FrameworkFixture {
protected:
    engine::Object& Object(const char* name) { return Engine().GetScenes().CreateObject(name); }
};

TEST_F(WidgetTest, ADelayCountsGameTimeAndCanBeCancelled)
{
    Hub();
    int ran = 0;
    Engine().GetClock().SetTimeScale(0.0f);
    KV::Delayer::Delay(2.0f, [&] { ++ran; });
    // Adds 100 rather than 1, so a cancelled delay that still ran would show in the total.
    int cancelled = KV::Delayer::Delay(2.0f, [&] { ran += 100; });
    // Five real seconds at scale 0 add no game time, so the full 2 s remain: nothing has run after
    // 1.9 s, and the delay fires by 2.1 s.
    RunSeconds(5.0);
    EXPECT_EQ(ran, 0);
    Engine().GetClock().SetTimeScale(1.0f);
    KV::Delayer::CancelDelay(cancelled);
    RunSeconds(1.9);
    EXPECT_EQ(ran, 0);
    RunSeconds(0.2);
    EXPECT_EQ(ran, 1);
    // The cancel mark is gone once the delay has come due, so marks do not pile up.
    EXPECT_FALSE(KV::Delayer::IsCancelled(cancelled));
}

TEST_F(WidgetTest, ADelayWhoseOwnerWasDestroyedIsSkipped)
{
    Hub();
    engine::Object& owner = Object("Owner");
    bool ran = false;
    // This overload ties the delay to an object; the callback must not run once that object is
    // destroyed, since it might use it.
    KV::Delayer::Delay(0.5f, owner, [&] { ran = true; });
    engine::Destroy(owner);
    RunSeconds(1.0);
    EXPECT_FALSE(ran);
}

TEST_F(WidgetTest, ARepeatedAssetKeyIsLoggedAndTheFirstKept)
{
    KV::AssetManager assets;
    // The first "coin" entry wins and the later one is only logged. Unknown keys give nullopt for
    // a sprite and a null pointer for a template, so callers have to check both.
    assets.spriteData = { { "coin", "Gold" }, { "coin", "Silver" }, { "gem", "Blue" } };
    assets.Initialize();
    EXPECT_EQ(assets.GetSprite("coin"), "Gold");
    EXPECT_EQ(assets.GetSprite("gem"), "Blue");
    EXPECT_EQ(assets.GetSprite("none"), std::nullopt);
    EXPECT_EQ(assets.GetTemplate("none"), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "'coin' is listed twice"));
}

TEST_F(WidgetTest, IncrementTextCountsUpByTruncationInUnscaledTime)
{
    engine::Object& object = Object("Counter");
    auto& counter = object.AddComponent<KV::IncrementText>();
    counter.myText = &object.AddComponent<engine::Text>();
    counter.before = "x";
    counter.after = "!";
    counter.duration = 1.0f;
    counter.ease = tween::Ease::Linear;
    Engine().GetClock().SetTimeScale(0.0f);
    counter.SetValue(0.0f, 10.0f);
    // Linear from 0 to 10 over 1 s gives 5.5 here. Truncation shows 5 where rounding would show 6;
    // the next wait passes the end, so the exact target must appear.
    RunSeconds(0.55);
    EXPECT_EQ(counter.myText->GetText(), "x5!");
    RunSeconds(0.6);
    EXPECT_EQ(counter.myText->GetText(), "x10!");
}

TEST_F(WidgetTest, AFillTakesTheGradientColourAtItsAmount)
{
    engine::Object& object = Object("Bar");
    auto& bar = object.AddComponent<KV::FillPanel>();
    bar.fillImage = &object.AddComponent<engine::Image>();
    bar.setColorWithGradient = true;
    // Red at 0 fades to green at 1, so a fill of 0.25 keeps 1 - 0.25 = 0.75 of the red.
    bar.gradient = engine::Gradient({ { { 1, 0, 0 }, 0.0f }, { { 0, 1, 0 }, 1.0f } }, { { 1.0f, 0.0f } });
    bar.SetFill(0.25f);
    EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 0.25f);
    EXPECT_EQ(bar.fillImage->Color(), bar.gradient.Evaluate(0.25f));
    EXPECT_NEAR(bar.fillImage->Color().r, 0.75f, 1e-5f);
}

TEST_F(WidgetTest, ATapFlipsTheSwitchSlidesTheKnobAndVibratesOnlyWhenAllowed)
{
    for (bool vibration : { true, false }) {
        // Each pass needs a fresh engine, or the haptics recorded in the first would be counted in
        // the second.
        Restart();
        // Written before the settings manager is created and the hub starts, so the saved state is
        // there when it is loaded.
        engine::Prefs().SetInt("VibrationState", vibration ? 1 : 0);
        engine::Object& settingsObject = Object("Settings");
        auto& settings = settingsObject.AddComponent<KV::SettingsManager>();
        Hub(KV::ControllerType::None, [&](KV::MainManager& hub) { hub.settingsManager = &settings; });
        engine::Object& object = Object("Switch");
        auto& toggle = object.AddComponent<KV::KVToggle>();
        engine::Object& knob = Engine().GetScenes().CreateObject("Knob", &object.GetTransform());
        auto& rect = knob.AddComponent<engine::RectTransform>();
        toggle.icon = &knob.AddComponent<engine::Image>();
        toggle.enabledPosition = { 50, 0 };
        toggle.disablePosition = { -50, 0 };
        toggle.activeSprite = "On";
        toggle.passiveSprite = "Off";
        toggle.useHaptic = true;
        std::vector<bool> calls;
        // Setup places the knob at once and does not call back: after the single tap below, the
        // list holds just that one false.
        toggle.Setup(true, [&](bool on) { calls.push_back(on); });
        EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(50, 0));

        toggle.OnPointerUp({});
        EXPECT_EQ(calls, std::vector<bool> { false });
        EXPECT_EQ(toggle.icon->Sprite(), "Off");
        // After 0.2 s the knob is still on its way and at 0.5 s it has arrived, so the slide is
        // animated while the callback and sprite change at once.
        RunSeconds(0.2);
        EXPECT_NE(rect.AnchoredPosition(), glm::vec2(-50, 0));
        RunSeconds(0.3);
        EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-50, 0));
        EXPECT_EQ(engine::Haptics::Played().size(), vibration ? 1u : 0u) << vibration;
    }
}

TEST_F(WidgetTest, QuickTapsRestartThePunchFromRest)
{
    Hub();
    engine::Object& object = Object("Button");
    auto& button = object.AddComponent<KV::KVButton>();
    // Each click lands while the previous punch is still moving. If a punch took the current scale
    // as its rest scale, the button would settle at the wrong size; the final scale must be
    // exactly 1.
    button.OnClick();
    RunSeconds(0.05);
    button.OnClick();
    RunSeconds(0.05);
    button.OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST(TriggerTitleTest, NamesTheFilter)
{
    KV::TriggerAndCollision_EventData data;
    EXPECT_EQ(data.GetTitle(), "Untagged");
    data.myTag = "";
    EXPECT_EQ(data.GetTitle(), "No Tag");
    data.compare = KV::CompareType::Layer;
    EXPECT_EQ(data.GetTitle(), "Layers");
    data.compare = KV::CompareType::Everything;
    EXPECT_EQ(data.GetTitle(), "Everything");
    // A value that matches no known comparison must still return a title instead of failing.
    data.compare = static_cast<KV::CompareType>(7);
    EXPECT_EQ(data.GetTitle(), "");
}

} // namespace
} // namespace frameworktest
