/*
 * Plays the roadside thief and the money safe through their whole course, with scripted videos in
 * place of real ones. The fixture adds a panel parent, a clicker and a fixed highest price to the
 * hub; the tests then build a thief or a safe in code, drive it with bus events, direct calls and
 * pointer input, and let frames run so that fades, delays and coins can play out. A claim goes
 * from the panel to the video and, once that is watched, to coins, whose landings are read back
 * from the bus trace. The thief needs a step start before a hold sets it running, and the safe
 * needs Activate before its panel can come.
 */
#include <gtest/gtest.h>

#include "framework/boot/DataBase.h"
#include "framework/boot/GameManager.h"
#include "framework/currencies/CurrencyDropElementController.h"
#include "game/level/Hud.h"
#include "game/thief/ClaimButton.h"
#include "game/thief/RaycastClicker.h"
#include "game/thief/RvSafe.h"
#include "game/thief/RvThief.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/AnimationEvent.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/spline/SplinePath.h"
#include "tests/game/LevelEndFixture.h"

namespace gametest {
namespace {

// Shared by the clicker's mask and the boxes meant to be hit, so the two must change together.
constexpr int ClickLayer = 10;

// The test hub and interface with a claim-panel pool, a ray-cast clicker and a thief or a safe
// in front of the test camera (at (0, 10, -10), looking along +z).
class ThiefAndSafeTest : public LevelEndFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below look up the canvas and the game
        // manager in the scenes it loads.
        LevelEndFixture::SetUp();
        KV::MainManager::Instance().SetGameManager(Engine().GetScenes().FindFirst<KV::GameManager>(true));
        engine::Object& panels =
            Engine().GetScenes().CreateObject("RvPanels", &Find("/Canvas/GamePanel").GetTransform());
        // Anchors in opposite corners with no size delta stretch the parent over the whole game
        // panel.
        auto& rect = panels.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({ 0.0f, 0.0f });
        rect.SetAnchorMax({ 1.0f, 1.0f });
        rect.SetSizeDelta({ 0.0f, 0.0f });
        Game::Hud::GamePanel()->rvPanelsParent = &panels.GetTransform();
        // The field is a bit mask, not a layer index: 1u << 10 sets bit 10 alone, so a box on
        // layer 0 cannot catch a click.
        Engine().GetScenes().CreateObject("Clicker").AddComponent<Game::RaycastClicker>().clickLayers = 1u
            << ClickLayer;
        // The hub's start has just begun a new run.
        KV::DataBase::MaxIncCost = 1000.0f;
    }

    engine::Transform& Child(engine::Object& parent, const char* name, glm::vec3 local)
    {
        engine::Object& child = Engine().GetScenes().CreateObject(name, &parent.GetTransform());
        child.GetTransform().SetLocalPosition(local);
        return child.GetTransform();
    }

    // Builds a thief that stands still: following is off, the speed is 0 and the click box is
    // disabled, so whatever the tests later find switched on was switched on by the thief itself.
    // The closing frame lets the new components start before a test raises events.
    Game::RvThief& MakeThief()
    {
        auto& path = Engine().GetScenes().CreateObject("ThiefPath").AddComponent<spline::SplinePath>();
        // The path leads straight away from the camera and is 20 units long. At run speed 2 it
        // takes at least 10 seconds, so the short runs in these tests end well before the path
        // does.
        path.SetPoints({ { 0.0f, 0.0f, 5.0f }, { 0.0f, 0.0f, 25.0f } });
        engine::Object& object = Engine().GetScenes().CreateObject("Thief");
        object.SetLayer(ClickLayer);
        auto& follower = object.AddComponent<spline::SplineFollower>();
        follower.SetSpline(engine::Ref<spline::SplinePath>(&path));
        follower.SetFollow(false);
        follower.SetFollowSpeed(0.0f);
        auto& box = object.AddComponent<engine::BoxCollider>();
        // Centre height 1 and size 2 make the box reach from the thief's feet at 0 up to 2.
        box.SetCenter({ 0.0f, 1.0f, 0.0f });
        box.SetSize({ 1.0f, 2.0f, 1.0f });
        box.SetEnabled(false);
        auto& thief = object.AddComponent<Game::RvThief>();
        thief.thiefAnimator = &object.AddComponent<engine::Animator>();
        thief.thief = &follower;
        thief.clickCollider = &box;
        thief.runSpeed = 2.0f;
        thief.rvPanelPoint = &Child(object, "PanelPoint", { 0.0f, 2.5f, 0.0f });
        thief.moneySpawnPoint = &Child(object, "Loot", { 0.0f, 1.0f, 0.0f });
        thief.maxOffset = 1.0f;
        RunFrames(1);
        return thief;
    }

    // Press and release over the point, each in a frame of its own.
    void Tap(glm::vec3 world)
    {
        glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        engine::PointerInput::Press({ screen.x, screen.y });
        RunFrames(1);
        engine::PointerInput::Release({ screen.x, screen.y });
        RunFrames(1);
    }
    // Reads the box's place at the moment of the call, so the tap also meets a thief that has run
    // on.
    void TapThief(Game::RvThief& thief) { Tap(thief.clickCollider->Shape().center); }
    // Driving, as far as the thief hears it.
    void Hold() { Raise(EventTypes::OnHoldStart); }

    // Accepts null. A panel still fading in does not count, because full alpha and a usable button
    // are both required; the tests therefore wait before asking.
    static bool Showing(const Game::RvElementPanel* panel)
    {
        return panel && panel->GetObject().ActiveInHierarchy() && panel->CanvasGroup->Alpha() >= 1.0f &&
            panel->claimButton->Interactable();
    }

    // Gives one amount per earning on the bus, in order, so a single comparison checks both the
    // number of coins and their worth. Call ClearTrace before the claim to keep earlier earnings
    // out.
    std::vector<float> Earnings()
    {
        std::vector<float> amounts;
        for (const auto& line : BusLines("CurrencyEarned"))
            amounts.push_back(line["args"]["changeAmount"].get<float>());
        return amounts;
    }
};

TEST_F(ThiefAndSafeTest, TheRewardIsOneAndAHalfTimesTheHighestUpgradePriceCutToTensAndNeverNothing)
{
    const struct {
        float maxIncCost;
        int reward;
    } cases[] = { { 1000.0f, 1500 }, { 333.0f, 500 }, { 7.0f, 10 }, { 5.0f, 500 }, { 0.0f, 500 },
        { 1e12f, 2147483640 } };
    for (const auto& c : cases)
        EXPECT_EQ(Game::RvElement::RewardFor(c.maxIncCost), c.reward) << c.maxIncCost;
}

TEST_F(ThiefAndSafeTest, TheThiefRunsOnTheFirstHoldAfterAStepStartsAndFallsWhenTapped)
{
    Game::RvThief& thief = MakeThief();
    // This hold comes before any step and must leave no mark, or the thief would already be
    // running when the step starts.
    Hold();
    EXPECT_FALSE(thief.HeistStarted()) << "no step has started";
    Raise(EventTypes::OnStepStart);
    EXPECT_EQ(thief.CurrentReward(), 1500);
    TapThief(thief);
    EXPECT_FALSE(thief.IsFalled()) << "a standing thief cannot be tapped";
    Hold();
    ASSERT_TRUE(thief.HeistStarted());
    EXPECT_TRUE(thief.thiefAnimator->GetBool("Run"));
    RunSeconds(1.0);
    EXPECT_GT(thief.thief->Percent(), 0.0) << "it runs along its own path";

    TapThief(thief);
    ASSERT_TRUE(thief.IsFalled());
    EXPECT_TRUE(thief.thiefAnimator->GetBool("Fall"));
    EXPECT_FALSE(thief.thiefAnimator->GetBool("Run"));
    EXPECT_FALSE(thief.clickCollider->Enabled());
    // Half a second covers both the thief's slowing to a halt and the panel's fade to full alpha.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(thief.thief->FollowSpeed(), 0.0f);
    Game::RvElementPanel* panel = thief.Panel();
    ASSERT_TRUE(Showing(panel));
    EXPECT_EQ(&panel->GetTransform().Parent()->GetObject(), &Find("/Canvas/GamePanel/RvPanels"));
    EXPECT_EQ(panel->priceT->GetText(), "1500");
    EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->SizeDelta().y, 140.0f);
    // The panel hangs in the canvas, not under the thief, so its place is checked by projecting
    // the panel point to the screen and comparing centres to a hundredth of a pixel.
    glm::vec3 over = engine::Camera::Main()->WorldToScreenPoint(thief.rvPanelPoint->Position());
    glm::vec2 centre = panel->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    EXPECT_NEAR(centre.x, over.x, 0.01f);
    EXPECT_NEAR(centre.y, over.y, 0.01f);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(Log().Messages(engine::LogLevel::Error));
}

TEST_F(ThiefAndSafeTest, DrivingAgainLetsTheThiefRunAndCloseItsPanelAndTappingItBringsANewOne)
{
    Game::RvThief& thief = MakeThief();
    Raise(EventTypes::OnStepStart);
    Hold();
    TapThief(thief);
    RunSeconds(0.5);
    // The pointer is kept because Panel() turns null as soon as the thief runs again, while the
    // old panel is still fading. It stays readable afterwards since the panel is deactivated for
    // reuse, not destroyed.
    Game::RvElementPanel* first = thief.Panel();
    ASSERT_TRUE(Showing(first));

    Hold();
    EXPECT_FALSE(thief.IsFalled());
    EXPECT_TRUE(thief.thiefAnimator->GetBool("Run"));
    EXPECT_TRUE(thief.clickCollider->Enabled());
    EXPECT_EQ(thief.Panel(), nullptr);
    // The wait lets the follower get back to the run speed of 2 and the first panel finish its
    // fade.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(thief.thief->FollowSpeed(), 2.0f);
    EXPECT_FALSE(first->GetObject().ActiveSelf()) << "faded out and back in its pool";

    TapThief(thief);
    RunSeconds(0.5);
    EXPECT_TRUE(Showing(thief.Panel()));
}

TEST_F(ThiefAndSafeTest, AFailedVideoKeepsThePanelAndAWatchedOnePaysTheLootInTenCoins)
{
    Game::RvThief& thief = MakeThief();
    Raise(EventTypes::OnStepStart);
    Hold();
    TapThief(thief);
    RunSeconds(0.5);
    Game::RvElementPanel* panel = thief.Panel();
    ASSERT_TRUE(Showing(panel));
    float before = Balance();

    // One outcome is queued, so the first video fails; the second press finds none queued and its
    // video counts as watched.
    ads->QueueOutcome(KV::ScriptedAdsProvider::Outcome::Fail);
    ASSERT_TRUE(panel->claimButton->Press());
    RunFrames(3);
    EXPECT_EQ(ads->Shown().back(), "RV_Thief_RV");
    EXPECT_TRUE(thief.IsFalled());
    EXPECT_TRUE(Showing(panel)) << "claiming can be tried again";

    // Clears the trace between the two claims, so that the earnings below belong to the paid one.
    ClearTrace();
    ASSERT_TRUE(panel->claimButton->Press());
    RunFrames(3);
    EXPECT_TRUE(thief.HeistEnded());
    EXPECT_EQ(thief.Panel(), nullptr);
    RunSeconds(4.0);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(Log().Messages(engine::LogLevel::Error));
    // 1500 split over ten coins is 150 a coin. MakeThief sets no coin count, so the ten is the
    // thief's own default.
    EXPECT_EQ(Earnings(), std::vector<float>(10, 150.0f));
    auto earned = BusLines("CurrencyEarned");
    // Compares the later gaps with the first one. Starting at 2 means that entries 0 and 1 are
    // read only if at least three coins were logged.
    for (size_t i = 2; i < earned.size(); ++i)
        EXPECT_EQ(earned[i]["frame"].get<int>() - earned[i - 1]["frame"].get<int>(),
            earned[1]["frame"].get<int>() - earned[0]["frame"].get<int>())
            << "coins land evenly spaced";
    EXPECT_FLOAT_EQ(Balance(), before + 1500.0f);
    // The paid thief is shrunk to nothing rather than destroyed, which is why the reference can
    // still be used below.
    EXPECT_EQ(thief.GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(panel->GetObject().ActiveSelf());

    Raise(EventTypes::OnStepStart);
    Hold();
    TapThief(thief);
    EXPECT_EQ(thief.Panel(), nullptr) << "a paid thief is gone for the level";
    // The two are the failed video and the watched one; the new step, hold and tap have added
    // none.
    EXPECT_EQ(ads->Shown().size(), 2u);
}

TEST_F(ThiefAndSafeTest, ASafeOffersItsContentsAfterItsDelayOpensAndBurstsMoneyAroundItsDropPoint)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Safe");
    object.GetTransform().SetPosition({ 3.0f, 0.0f, 8.0f });
    auto& safe = object.AddComponent<Game::RvSafe>();
    auto& animator = object.AddComponent<engine::Animator>();
    safe.safe = &animator;
    safe.activateDelay = 0.5f;
    // The custom reward replaces the one worked out from the highest price: 400 over four coins is
    // 100 a coin.
    safe.customReward = true;
    safe.reward = 400;
    safe.moneyCountToSpawn = 4;
    safe.maxOffset = 1.0f;
    // The coins rest on the ground long enough to be looked at.
    safe.endDelay = 2.0f;
    safe.rvPanelPoint = &Child(object, "PanelPoint", { 0.0f, 2.5f, 0.0f });
    safe.moneySpawnPoint = &Child(object, "Door", { 0.0f, 1.0f, -0.5f });
    safe.moneyDropPoint = &Child(object, "Drop", { 0.0f, 0.0f, -3.0f });
    // Ties SpawnMoney to the animator's "Open" parameter. The claim sets the parameter, and the
    // money follows from this event, not from the claim itself.
    auto& opening = object.AddComponent<engine::AnimationEvent>();
    opening.animator = &animator;
    opening.parameter = "Open";
    opening.time = 0.2f;
    // The method is bound by its name, so the result is asserted: without the binding no money
    // would come and the later checks would mislead.
    ASSERT_TRUE(opening.actions.Add(safe, "SpawnMoney"));
    RunFrames(1);
    EXPECT_FALSE(animator.Enabled()) << "dormant until the level activates it";

    safe.Activate();
    EXPECT_TRUE(animator.Enabled());
    // 0.3 seconds lie inside the activation delay of 0.5. The next wait brings the total to 0.8,
    // which leaves time for the fade as well.
    RunSeconds(0.3);
    EXPECT_EQ(safe.Panel(), nullptr);
    RunSeconds(0.5);
    Game::RvElementPanel* panel = safe.Panel();
    ASSERT_TRUE(Showing(panel));
    EXPECT_EQ(panel->priceT->GetText(), "400");
    safe.Activate();
    // Longer than the activation delay, so a second panel, had one been started, would have
    // appeared by now.
    RunSeconds(1.0);
    EXPECT_EQ(safe.Panel(), panel) << "a second activation does nothing";

    float before = Balance();
    ClearTrace();
    ASSERT_TRUE(panel->claimButton->Press());
    RunFrames(3);
    EXPECT_EQ(ads->Shown().back(), "RV_Money_Safe_RV");
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(safe.Panel(), nullptr);
    RunSeconds(1.5);
    glm::vec3 drop = safe.moneyDropPoint->Position();
    auto coins = Engine().GetScenes().FindAll<KV::CurrencyDropElementController>();
    EXPECT_EQ(coins.size(), 4u);
    for (auto* coin : coins) {
        glm::vec3 at = coin->GetTransform().Position();
        // The scatter is measured on the ground plane alone, where maxOffset is the radius of 1;
        // the height is checked apart from it. The small extra allows for float rounding.
        EXPECT_LE(glm::length(glm::vec2(at.x - drop.x, at.z - drop.z)), 1.0f + 1e-4f);
        EXPECT_NEAR(at.y, drop.y, 1e-4f);
    }
    RunSeconds(4.0);
    EXPECT_EQ(Earnings(), std::vector<float>(4, 100.0f));
    EXPECT_FLOAT_EQ(Balance(), before + 400.0f);
}

TEST_F(ThiefAndSafeTest, DisablingASafeCancelsItsPendingPanelOrClosesTheShownOne)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Safe");
    auto& safe = object.AddComponent<Game::RvSafe>();
    safe.activateDelay = 0.5f;
    RunFrames(1);
    safe.Activate();
    RunSeconds(0.2);
    // Disabled 0.2 seconds into a wait of 0.5. Enabling it again must not resume that wait, and
    // the full second that follows would show it if it did.
    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(1.0);
    EXPECT_EQ(safe.Panel(), nullptr) << "the wait ended with the disable";

    engine::Object& other = Engine().GetScenes().CreateObject("OtherSafe");
    // This one has no delay, so its panel is up when the object is disabled and has to be faded
    // out instead of merely cancelled.
    auto& shown = other.AddComponent<Game::RvSafe>();
    shown.activateDelay = 0.0f;
    RunFrames(1);
    shown.Activate();
    RunSeconds(0.5);
    Game::RvElementPanel* panel = shown.Panel();
    ASSERT_TRUE(Showing(panel));
    other.SetActive(false);
    RunSeconds(0.5);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
}

TEST_F(ThiefAndSafeTest, WithoutACoinCountTheWholeRewardComesAsOneCoin)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Safe");
    auto& safe = object.AddComponent<Game::RvSafe>();
    // A count of zero cannot divide the reward, so the whole 1500 has to arrive in one piece.
    safe.moneyCountToSpawn = 0;
    safe.activateDelay = 0.0f;
    RunFrames(1);
    safe.Activate();
    RunSeconds(0.1);
    ASSERT_NE(safe.Panel(), nullptr);
    ClearTrace();
    // After 0.1 seconds the panel is known to exist but perhaps not to have faded in, so the claim
    // is made directly and not through its button.
    safe.Panel()->Claim();
    RunFrames(3);
    // No animation event is wired to this safe, so the test makes the call that the opening would
    // make.
    safe.SpawnMoney();
    RunSeconds(4.0);
    EXPECT_EQ(Earnings(), std::vector<float> { 1500.0f });
}

TEST_F(ThiefAndSafeTest, AReleaseOverAClaimButtonClicksItWhereverThePressBeganAndOtherLayersAreIgnored)
{
    auto makeBox = [&](const char* name, int layer, float z) -> engine::Object& {
        engine::Object& object = Engine().GetScenes().CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition({ 0.0f, 10.0f, z });
        object.AddComponent<engine::BoxCollider>().SetSize({ 2.0f, 2.0f, 0.2f });
        return object;
    };
    auto& button = makeBox("Claim", ClickLayer, 10.0f).AddComponent<Game::ClaimButton>();
    // Stands between the camera at z -10 and the button at z 10, on layer 0. Without the mask the
    // ray would stop here.
    makeBox("Glass", 0, 5.0f);
    engine::Object& marker = Engine().GetScenes().CreateObject("Marker");
    engine::ActionArg off;
    off.value = false;
    // The click switches the marker off, so its active state tells whether OnClick has run.
    ASSERT_TRUE(button.OnClick.Add(marker, "SetActive", off));
    const glm::vec2 over = glm::vec2(engine::Camera::Main()->WorldToScreenPoint({ 0.0f, 10.0f, 10.0f }));
    const glm::vec2 aside { 10.0f, 10.0f };

    engine::PointerInput::Press(over);
    RunFrames(1);
    EXPECT_TRUE(button.IsDown()) << "the box on another layer in front does not catch the ray";
    engine::PointerInput::Release(aside);
    RunFrames(1);
    EXPECT_TRUE(marker.ActiveSelf()) << "released elsewhere";

    // Reset by hand, so that the second half starts unpressed whatever the first release left
    // behind.
    button.isDown = false;
    engine::PointerInput::Press(aside);
    RunFrames(1);
    engine::PointerInput::Release(over);
    RunFrames(1);
    EXPECT_FALSE(button.IsDown());
    EXPECT_FALSE(marker.ActiveSelf()) << "clicked though pressed elsewhere";
}

} // namespace
} // namespace gametest
