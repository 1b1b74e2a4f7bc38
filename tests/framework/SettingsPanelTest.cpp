/*
 * Drives the settings and tutorial panels through their public calls and through bus events, then
 * reads back time scale, saved preferences and which objects are active. Both fixtures follow the
 * same order: build the hub, build a panel object with its canvas group and children, fill in the
 * panel's fields, then call Initialize. RunSeconds advances real time, so fades can be waited out
 * even while game time is stopped.
 */
#include <gtest/gtest.h>

#include "framework/boot/SettingsManager.h"
#include "framework/level/LevelManager.h"
#include "framework/level/LevelSettings.h"
#include "framework/panels/SettingsPanel.h"
#include "framework/panels/TutorialPanel.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::Managers::Events::BusCallback;
using KV::Managers::Events::EventArgs;

// Records both events in one list, so a test can check their order as well as their number.
struct HeardPauses {
    std::vector<std::string> events;
    void Pause(EventArgs*) { events.push_back("pause"); }
    void Resume(EventArgs*) { events.push_back("resume"); }
};

class SettingsPanelTest : public FrameworkFixture {
protected:
    // Builds the managers, the hub and a wired, initialized panel. The managers come first because
    // the hub callback stores pointers to them, and the listeners come after it because they need
    // the hub's event bus.
    KV::SettingsPanel& Settings(KV::ControllerType controller = KV::ControllerType::None)
    {
        auto& levelSettings = static_cast<KV::LevelSettings&>(
            Engine().GetAssets().Add("TestLevelSettings", std::make_unique<KV::LevelSettings>()));
        engine::Object& managers = Engine().GetScenes().CreateObject("Managers");
        auto& settings = managers.AddComponent<KV::SettingsManager>();
        levels = &managers.AddComponent<KV::LevelManager>();
        levels->levelSettings = &levelSettings;
        Hub(controller, [&](KV::MainManager& hub) {
            hub.settingsManager = &settings;
            hub.levelManager = levels;
        });
        auto& bus = KV::MainManager::Instance().EventManager();
        bus.Register(EventTypes::OnPause, BusCallback::Bind<&HeardPauses::Pause>(&heard), false);
        bus.Register(EventTypes::OnResume, BusCallback::Bind<&HeardPauses::Resume>(&heard), false);

        engine::Object& object = Engine().GetScenes().CreateObject("Settings");
        // No test assigns panel.CanvasGroup although they read it, so the group has to be on the
        // object for the panel to find.
        object.AddComponent<engine::CanvasGroup>();
        auto& panel = object.AddComponent<KV::SettingsPanel>();
        panel.appearTime = panel.disappearTime = 0.2f;
        panel.homeButton = &Engine().GetScenes().CreateObject("Home", &object.GetTransform()).GetTransform();
        panel.soundToggle =
            &Engine().GetScenes().CreateObject("Sound", &object.GetTransform()).AddComponent<KV::KVToggle>();
        panel.Initialize();
        return panel;
    }

    KV::LevelManager* levels = nullptr;
    HeardPauses heard;
};

TEST_F(SettingsPanelTest, ShowingItStopsGameTimeWithinAThirdOfASecondAndClosingItResumes)
{
    auto& panel = Settings();
    panel.Appear(nullptr);
    EXPECT_EQ(heard.events, std::vector<std::string> { "pause" });
    // Three frames in, the scale is still above zero: the stop is gradual, not a jump. The 0.4 s
    // that follow outlast the 0.2 s appear time.
    RunFrames(3);
    EXPECT_GT(Engine().GetClock().TimeScale(), 0.0f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(Engine().GetClock().TimeScale(), 0.0f);
    // The panel must take input at time scale 0, or the player could not close it and resume.
    EXPECT_TRUE(panel.CanvasGroup->Interactable());

    panel.Exit();
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(Engine().GetClock().TimeScale(), 1.0f);
    EXPECT_EQ(heard.events, (std::vector<std::string> { "pause", "resume" }));
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

TEST_F(SettingsPanelTest, TheHomeButtonShowsOnlyInALevelAfterTheFirst)
{
    // Appear is called three times on the same panel without an Exit between, so the button's
    // visibility has to be worked out again at each showing rather than once in Initialize.
    auto& panel = Settings();
    panel.Appear(nullptr);
    EXPECT_TRUE(panel.homeButton->GetObject().ActiveSelf()) << "a later level";

    levels->SetFirstLevel();
    panel.Appear(nullptr);
    EXPECT_FALSE(panel.homeButton->GetObject().ActiveSelf()) << "the first level";

    engine::Object& menu = Engine().GetScenes().CreateObject("Menu");
    // The menu controller is registered before LoadMenuLevel so that the menu exists when the
    // level manager switches to it.
    KV::MainManager::Instance().SetMainMenuController(&menu.GetTransform());
    levels->LoadMenuLevel(); // no longer the first level
    panel.Appear(nullptr);
    EXPECT_FALSE(panel.homeButton->GetObject().ActiveSelf()) << "the menu";
}

TEST_F(SettingsPanelTest, TheSoundSwitchIsSavedThroughTheSettings)
{
    auto& panel = Settings();
    panel.OnSoundChange(false);
    // The fallback of -1 tells a missing key from a stored 0; without it, a switch-off that was
    // never saved could pass.
    EXPECT_EQ(engine::Prefs().GetInt("SoundFxState", -1), 0);
    EXPECT_FALSE(KV::MainManager::Instance().SettingsManager().SoundFx());
    panel.OnSoundChange(true);
    EXPECT_EQ(engine::Prefs().GetInt("SoundFxState", -1), 1);
}

class TutorialPanelTest : public FrameworkFixture {
protected:
    // The order of the hints matters, because tutorialId indexes this list: HoldDown is expected
    // to give 1, its place after Tap. The hints start inactive and the alpha starts at 0, so
    // whatever shows later was turned on by the panel.
    KV::TutorialPanel& Tutorial(KV::ControllerType controller)
    {
        Hub(controller);
        engine::Object& object = Engine().GetScenes().CreateObject("Tutorial");
        object.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
        auto& panel = object.AddComponent<KV::TutorialPanel>();
        for (const char* name : { "Tap", "HoldDown", "Swipe" }) {
            engine::Object& hint = Engine().GetScenes().CreateObject(name, &object.GetTransform());
            hint.SetActive(false);
            panel.tutorialPanels.emplace_back(&hint.GetTransform());
        }
        panel.appearTime = 0.2f;
        panel.Initialize();
        return panel;
    }
};

TEST_F(TutorialPanelTest, TheSchemesHintShowsUntilTheLevelStartsAndReturnsAtItsEnd)
{
    auto& panel = Tutorial(KV::ControllerType::HoldDown);
    EXPECT_EQ(panel.tutorialId, 1);
    EXPECT_TRUE(panel.tutorialPanels[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(panel.tutorialPanels[0]->GetObject().ActiveSelf());
    auto& bus = KV::MainManager::Instance().EventManager();
    bus.InvokeEvent(EventTypes::LevelStart, nullptr);
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    // The panel's object is inactive at this point, so its restart listener has to stay registered
    // while the object is off.
    bus.InvokeEvent(EventTypes::LevelRestart, nullptr);
    EXPECT_TRUE(panel.GetObject().ActiveSelf());
}

TEST_F(TutorialPanelTest, WithoutAControlSchemeNoHintShowsButThePanelStillFadesIn)
{
    auto& panel = Tutorial(KV::ControllerType::None);
    EXPECT_EQ(panel.tutorialId, -1);
    // An id of -1 must not be used as an index; the panel is expected to leave every hint off and
    // still finish its 0.2 s fade.
    for (const auto& hint : panel.tutorialPanels)
        EXPECT_FALSE(hint->GetObject().ActiveSelf());
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(panel.CanvasGroup->Alpha(), 1.0f);
}

} // namespace
} // namespace frameworktest
