/*
 * Follows money from a drop to the balance: flying icons, growing texts and jumping coins, which
 * credit the store at a set point of their animation. SetUp wires the store, pools and drop
 * manager into the hub, then adds a main camera and a game panel whose counter receives the icons
 * and texts. Tests start a drop through the drop manager, step time to either side of the expected
 * credit and read the balance. Deactivating a pooled object in flight stands for taking it back,
 * and must cancel both its movement and its credit.
 */
#include <gtest/gtest.h>

#include "framework/boot/GameManager.h"
#include "framework/currencies/CurrencyDropElementController.h"
#include "framework/currencies/CurrencyDropManager.h"
#include "framework/currencies/CurrencyDropText.h"
#include "framework/currencies/CurrencyManager.h"
#include "framework/events/EventRunner.h"
#include "framework/panels/GamePanel.h"
#include "framework/pools/PoolElement.h"
#include "framework/pools/PoolingManager.h"
#include "platform/engine/render/Camera.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::PoolID;

// The shipped pools and coin prefabs, a store of one currency, and a level's panel with its
// counter: what a level offers the coin drops.
class CoinDropTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        store = Engine().GetAssets().Get<KV::CurrencyManager>("Currencies");
        engine::Object& managers = Engine().GetScenes().CreateObject("Managers");
        engine::Object& poolParent = Engine().GetScenes().CreateObject("Pool", &managers.GetTransform());
        pools = &managers.AddComponent<KV::PoolingManager>();
        pools->poolingData = Engine().GetAssets().Get<KV::ScriptablePooling>("Pools");
        pools->poolParent = &poolParent.GetTransform();
        drops = &managers.AddComponent<KV::CurrencyDropManager>();
        // The hub is set up before the game manager is attached to it further down.
        Hub(KV::ControllerType::None, [this](KV::MainManager& hub) {
            hub.currencyManager = store;
            hub.poolingManager = pools;
            hub.currencyDropManager = drops;
        });

        engine::Object& camera = Engine().GetScenes().CreateObject("Camera");
        camera.SetTag(engine::Camera::MainCameraTag);
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition({ 0, 0, -10 });

        engine::Object& control = Engine().GetScenes().CreateObject("GameControl");
        engine::Object& panelObject = Engine().GetScenes().CreateObject("GamePanel", &control.GetTransform());
        panelObject.AddComponent<engine::CanvasGroup>();
        auto& panel = panelObject.AddComponent<KV::GamePanel>();
        engine::Object& counterObject = Engine().GetScenes().CreateObject("Money", &panelObject.GetTransform());
        label = &counterObject.AddComponent<engine::Text>();
        counter = &counterObject.AddComponent<KV::CurrencyUI>();
        counter->currencyAmountText = label;
        // Icons fly to the counter's own transform. The tests also find icons and texts as
        // children of that transform.
        counter->flyCurrencyTargetTransform = &counterObject.GetTransform();
        panel.currencyPanels = { counter };
        auto& ui = control.AddComponent<KV::UIManager>();
        ui.gamePanel = &panel;
        auto& game = control.AddComponent<KV::GameManager>();
        game.uiManager = &ui;
        KV::MainManager::Instance().SetGameManager(&game);
        // Runs last, once the store, the counter and the game manager are in place.
        panel.Initialize();
    }

    // Plain pointers set by SetUp; the assets and scene objects behind them are owned elsewhere.
    KV::CurrencyManager* store = nullptr;
    KV::PoolingManager* pools = nullptr;
    KV::CurrencyDropManager* drops = nullptr;
    KV::CurrencyUI* counter = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(CoinDropTest, AFlyingIconCreditsOnlyOnArrivalAndTheCounterJumps)
{
    drops->FlyCurrency({ 0, 0, 0 }, 10.0f, 0);
    // The credit is pinned between 0.9 s and 1.1 s: nothing yet here, the full 10 after the next
    // step.
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(store->Balance(0), 0.0f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(store->Balance(0), 10.0f);
    EXPECT_EQ(label->GetText(), "10$");
    EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 10u);
}

TEST_F(CoinDropTest, AnIconOrTextTakenBackInFlightNeitherCreditsNorMovesAgain)
{
    drops->FlyCurrency({ 0, 0, 0 }, 10.0f, 0);
    drops->CurrencyText({ 0, 0, 0 }, 2.5f, 0, 0.75f);
    // Children are picked by position, so this relies on the icon having been requested before the
    // text.
    engine::Object& icon = counter->GetTransform().GetChild(0).GetObject();
    engine::Object& text = counter->GetTransform().GetChild(1).GetObject();
    RunSeconds(0.3);
    icon.SetActive(false); // as the level-end reset would
    text.SetActive(false);
    glm::vec3 stopped = icon.GetTransform().LocalPosition();
    // Animation left over from the first use would now move the reused icon or credit the store.
    // The second that follows is long enough for a flight to have finished.
    icon.SetActive(true); // handed out again
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(store->Balance(0), 0.0f);
    EXPECT_EQ(icon.GetTransform().LocalPosition(), stopped);
}

TEST_F(CoinDropTest, TheTextCreditsWhenItHasGrownBeforeItShrinks)
{
    drops->CurrencyText({ 0, 0, 0 }, 2.5f, 0, 0.75f);
    engine::Object& text = counter->GetTransform().GetChild(0).GetObject();
    EXPECT_EQ(text.GetComponent<KV::CurrencyDropText>()->TargetText->GetText(), "+2.5");
    // The credit must fall between 0.45 s and 0.55 s, while the text is still active. By 1.05 s
    // the text has shrunk and gone.
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(store->Balance(0), 0.0f);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(store->Balance(0), 2.5f);
    EXPECT_TRUE(text.ActiveSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(text.ActiveSelf());
}

TEST_F(CoinDropTest, ACoinCreditsAfterItsJumpAndDelayButNeverWhenTakenBackFirst)
{
    drops->CurrencyDropElement(KV::CurrencyDropElement::Diamond, { 0, 2, 0 }, 1.0f, 5.0f, 0, false, 0.5f, 1.0f, 0.5f);
    drops->CurrencyDropElement(KV::CurrencyDropElement::Coin, { 0, 2, 0 }, 1.0f, 7.0f, 0, false, 0.5f, 1.0f, 0.5f);
    // Both drops come from pools under the one parent. The diamond is found first, which the look
    // and balance checks below depend on.
    auto active = pools->PoolParent()->GetObject().GetComponentsInChildren<KV::CurrencyDropElementController>();
    ASSERT_EQ(active.size(), 2u);
    engine::Object& first = active[0]->GetObject();
    engine::Object& second = active[1]->GetObject();
    // Enough for the jump from height 2 down to 0, but still before the credit.
    RunSeconds(0.6);
    glm::vec3 landedA = first.GetTransform().Position();
    glm::vec3 landedB = second.GetTransform().Position();
    EXPECT_FLOAT_EQ(landedA.y, 0.0f);
    EXPECT_LE(std::abs(landedA.x), 1.5f);
    EXPECT_LE(std::abs(landedA.z), 1.5f);
    // Both were dropped from the same point, so the landing spots are spread, within 1.5 on x and
    // z.
    EXPECT_NE(landedA, landedB);
    auto& looks = first.GetComponent<KV::CurrencyDropElementController>()->dropElements;
    // The prefab holds several looks and shows the one asked for: for the diamond, entry 1 is on
    // and entry 0 off.
    EXPECT_TRUE(looks[1]->ActiveSelf());
    EXPECT_FALSE(looks[0]->ActiveSelf());

    second.SetActive(false); // as the level-end reset would
    RunSeconds(1.5);
    // The diamond's 5 arrives and the coin's 7 does not; a balance of 12 would mean that the coin
    // taken back still paid.
    EXPECT_FLOAT_EQ(store->Balance(0), 5.0f);
    EXPECT_FALSE(first.ActiveSelf());
}

} // namespace
} // namespace frameworktest
