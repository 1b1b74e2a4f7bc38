/*
 * Builds panels in code, fades or wipes them under the fixture's clock, and reads back alpha,
 * interactability, label text and wipe width. Make gives a test an inactive, transparent panel;
 * the test then calls Appear or Disappear and runs time forward before checking. The wipe tests
 * also count the level events on the hub's bus through Listen. Listen reads the hub singleton that
 * Make sets up, so the panel is built before listening starts.
 */
#include <gtest/gtest.h>

#include "framework/boot/SettingsManager.h"
#include "framework/events/EventRunner.h"
#include "framework/panels/FailPanel.h"
#include "framework/panels/GamePanel.h"
#include "framework/panels/LoadingPanel.h"
#include "framework/panels/WinPanel.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::Managers::Events::BusCallback;
using KV::Managers::Events::EventArgs;

// Counts rather than flags, so a test can tell an event raised once from one raised twice.
struct Raised {
    int finish = 0;
    int restart = 0;
    void Finish(EventArgs*) { ++finish; }
    void Restart(EventArgs*) { ++restart; }
};

class PanelTest : public FrameworkFixture {
protected:
    template<class Panel> Panel& Make(float appearTime)
    {
        Hub();
        engine::Object& object = Engine().GetScenes().CreateObject("Panel");
        object.SetActive(false);
        // The group goes on before the panel, so it is there when Initialize runs. Both durations
        // are set by then too.
        auto& group = object.AddComponent<engine::CanvasGroup>();
        group.SetAlpha(0.0f);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        auto& panel = object.AddComponent<Panel>();
        panel.appearTime = appearTime;
        panel.disappearTime = appearTime;
        panel.Initialize();
        return panel;
    }

    Raised& Listen()
    {
        auto& bus = KV::MainManager::Instance().EventManager();
        // The callbacks hold the address of the fixture's member, so a test can read raised
        // directly and ignore the returned reference.
        bus.Register(EventTypes::LevelFinish, BusCallback::Bind<&Raised::Finish>(&raised), false);
        bus.Register(EventTypes::LevelRestart, BusCallback::Bind<&Raised::Restart>(&raised), false);
        return raised;
    }

    // A wipe whose element starts 400 wide.
    KV::LoadingPanel& Wipe()
    {
        auto& panel = Make<KV::LoadingPanel>(0.5f);
        engine::Object& element = Engine().GetScenes().CreateObject("Circle", &panel.GetTransform());
        auto& rect = element.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({ 400, 400 });
        auto& script = element.AddComponent<KV::LooneyToonsScript>();
        // Wired while the panel is still inactive: waking the script reads the open width through
        // this rect, so size and reference must both be in place first.
        script.looneyToonsTransition = &rect;
        panel.looneyToons = &script;
        panel.GetObject().SetActive(true); // the script takes its open width when it wakes
        return panel;
    }

    Raised raised;
};

TEST_F(PanelTest, AFadeRunsInUnscaledTimeSoThePanelBecomesInteractiveAtTimeScaleZero)
{
    auto& panel = Make<KV::FailPanel>(0.5f);
    // At scale zero scaled time stands still, so all fade progress below has to come from unscaled
    // time.
    Engine().GetClock().SetTimeScale(0.0f);
    panel.Appear(nullptr);
    RunSeconds(0.3);
    EXPECT_FALSE(panel.CanvasGroup->Interactable());
    // 0.3 s is 60% of the 0.5 s fade; the bound of 0.4 leaves room for frame steps.
    EXPECT_GT(panel.CanvasGroup->Alpha(), 0.4f);
    RunSeconds(0.3);
    EXPECT_TRUE(panel.CanvasGroup->Interactable());
    EXPECT_TRUE(panel.CanvasGroup->BlocksRaycasts());
    // No label was assigned, so this test also covers Appear with an empty levelText.
    EXPECT_EQ(panel.levelText.Get(), nullptr);
}

TEST_F(PanelTest, AppearDuringAFadeOutFadesBackInFromTheCurrentAlpha)
{
    auto& panel = Make<KV::FailPanel>(0.5f);
    panel.Appear(nullptr);
    RunSeconds(0.6);
    panel.Disappear();
    RunSeconds(0.2);
    float alpha = panel.CanvasGroup->Alpha();
    EXPECT_LT(alpha, 1.0f);
    EXPECT_TRUE(panel.CanvasGroup->Interactable()); // only switched off at the end of a fade-out
    panel.Appear(nullptr);
    RunFrames(1);
    // One frame is enough to expose a restart from zero, which would fall below the alpha saved
    // above.
    EXPECT_GE(panel.CanvasGroup->Alpha(), alpha);
    RunSeconds(0.6);
    EXPECT_TRUE(panel.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(panel.CanvasGroup->Alpha(), 1.0f);

    panel.Disappear();
    RunSeconds(0.6);
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    EXPECT_FALSE(panel.CanvasGroup->Interactable());
    panel.Disappear(); // inactive: nothing
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

TEST_F(PanelTest, TheFailPanelShowsTheNextLevelNumber)
{
    auto& panel = Make<KV::FailPanel>(0.1f);
    engine::Object& label = Engine().GetScenes().CreateObject("Label", &panel.GetTransform());
    panel.levelText = &label.AddComponent<engine::Text>();
    panel.Appear(nullptr);
    // No "Level" preference is set here, yet the text is "Level 1". The win panel test stores 1
    // and expects the same text, so the two panels count differently.
    EXPECT_EQ(panel.levelText->GetText(), "Level 1");
}

TEST_F(PanelTest, TheWinPanelShowsTheLevelJustWonWithAWordEvenWithoutLocalisation)
{
    engine::Prefs().SetInt("Level", 1);
    auto& panel = Make<KV::WinPanel>(0.1f);
    engine::Object& label = Engine().GetScenes().CreateObject("Label", &panel.GetTransform());
    panel.levelText = &label.AddComponent<engine::Text>();
    panel.Appear(nullptr);
    EXPECT_EQ(panel.levelText->GetText(), "Level 1");
}

TEST_F(PanelTest, TheSettingsButtonShowsTheSettingsManagersPanel)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Settings");
    auto& settings = object.AddComponent<KV::SettingsManager>();
    engine::Object& panelObject = Engine().GetScenes().CreateObject("SettingsPanel");
    panelObject.SetActive(false);
    panelObject.AddComponent<engine::CanvasGroup>();
    settings.settingsPanel = &panelObject.AddComponent<KV::PanelManager>();
    // The game panel gets no reference to the settings; the hub is the only link between them
    // here.
    Hub(KV::ControllerType::None, [&](KV::MainManager& hub) { hub.settingsManager = &settings; });
    engine::Object& gameObject = Engine().GetScenes().CreateObject("GamePanel");
    auto& game = gameObject.AddComponent<KV::GamePanel>();
    game.Settings();
    EXPECT_TRUE(panelObject.ActiveSelf());
}

TEST_F(PanelTest, TheWipeRaisesRestartOnceWhenClosedWithoutARecord)
{
    auto& panel = Wipe();
    Listen();
    panel.Appear(nullptr);
    // 0.3 s is short of the 0.5 s closing time, so nothing may be raised yet.
    RunSeconds(0.3);
    EXPECT_EQ(raised.restart, 0);
    RunSeconds(0.5);
    EXPECT_EQ(raised.restart, 1);
    EXPECT_EQ(raised.finish, 0);
    EXPECT_FLOAT_EQ(panel.looneyToons->looneyToonsTransition->LocalRect().width, 0.0f);
    // Staying closed for another second must not raise the event again.
    RunSeconds(1.0);
    EXPECT_EQ(raised.restart, 1);

    // With a true record the same closing raises LevelFinish; the null argument above gave
    // LevelRestart.
    KV::Managers::Events::BoolArgs finish(true);
    panel.Appear(&finish);
    RunSeconds(0.8);
    EXPECT_EQ(raised.finish, 1);
}

TEST_F(PanelTest, AWipeReopenedBeforeItClosesRaisesNothingAndOpensToItsWidth)
{
    auto& panel = Wipe();
    Listen();
    panel.Appear(nullptr);
    RunSeconds(0.2);
    panel.Disappear();
    RunSeconds(1.0);
    // Closing was broken off at 0.2 of 0.5 s. Neither count can be negative, so a zero sum clears
    // both.
    EXPECT_EQ(raised.restart + raised.finish, 0);
    EXPECT_FLOAT_EQ(panel.looneyToons->looneyToonsTransition->LocalRect().width, 400.0f);
}

} // namespace
} // namespace frameworktest
