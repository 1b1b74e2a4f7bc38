/*
 * Checks a currency store, its saved balances and the on-screen counter together, then the number
 * formatting on its own. Earning and spending go through the event runner, which reaches the store
 * by way of the hub; the store saves the balance and the counter follows. Start builds the store
 * and a counter for currency 0. It is called by the tests and not by SetUp, because some must
 * write saved balances first and one needs to build everything again after a restart.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "framework/currencies/CurrencyManager.h"
#include "framework/currencies/CurrencyUI.h"
#include "framework/events/EventRunner.h"
#include "framework/widgets/WholeNumberText.h"
#include "tests/framework/FrameworkFixture.h"

namespace frameworktest {
namespace {

using KV::Managers::Events::EventRunner;

// A store of two currencies (the second per level) and a counter for currency 0.
class CurrencyTest : public FrameworkFixture {
protected:
    void Start()
    {
        store = static_cast<KV::CurrencyManager*>(
            &Engine().GetAssets().Add("TestCurrencies", std::make_unique<KV::CurrencyManager>()));
        store->currencies.resize(2);
        store->currencies[0].currencySign = "$";
        store->currencies[1].resetOnLevelChange = true;
        // The hub gets the store before the counter is initialised with one of its records.
        Hub(KV::ControllerType::None, [this](KV::MainManager& hub) { hub.currencyManager = store; });
        engine::Object& object = Engine().GetScenes().CreateObject("Counter");
        label = &object.AddComponent<engine::Text>();
        counter = &object.AddComponent<KV::CurrencyUI>();
        counter->currencyAmountText = label;
        counter->punchAnimationParent = &object.GetTransform();
        counter->Initialize(store->currencies[0]);
    }

    KV::CurrencyManager* store = nullptr;
    KV::CurrencyUI* counter = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(CurrencyTest, EarningAndSpendingThroughTheBusSaveTheBalanceAndTheCounterShowsIt)
{
    Start();
    EXPECT_FLOAT_EQ(store->Balance(0), 0.0f);
    EventRunner::EarnCurrency(0, 12.5f, false);
    // The fallback of -1 tells a missing entry apart from a saved 0.
    EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("Currency0", -1.0f), 12.5f);
    // The counter drops the fraction, while the balance and the saved value keep 12.5.
    EXPECT_EQ(label->GetText(), "12$");

    EXPECT_TRUE(EventRunner::SpendCurrency(0, 12.5f, false));
    EXPECT_FLOAT_EQ(store->Balance(0), 0.0f);
    // Spending the exact balance succeeds, but the next unit is refused and leaves the saved value
    // at 0.
    EXPECT_FALSE(EventRunner::SpendCurrency(0, 1.0f, false));
    EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("Currency0", -1.0f), 0.0f);
    EXPECT_EQ(label->GetText(), "0$");
}

TEST_F(CurrencyTest, TheSavedBalanceIsReadBackOnTheNextRunButNotForAPerLevelCurrency)
{
    engine::Prefs().SetFloat("Currency0", 30.0f);
    engine::Prefs().SetFloat("Currency1", 40.0f);
    Start();
    EXPECT_FLOAT_EQ(store->Balance(0), 30.0f);
    // The saved 40 is passed over, because currency 1 starts from 0.
    EXPECT_FLOAT_EQ(store->Balance(1), 0.0f);
    EventRunner::EarnCurrency(1, 5.0f, false);
    // A per-level currency is still saved when earned; it is the level load that sets it back.
    EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("Currency1", 0.0f), 5.0f);
    KV::MainManager::Instance().EventManager().InvokeEvent(EventTypes::LevelLoaded, nullptr);
    EXPECT_FLOAT_EQ(store->Balance(1), 0.0f);
}

TEST_F(CurrencyTest, EarnedMoneyIsTracedAndSurvivesARestart)
{
    Start();
    EventRunner::EarnCurrency(0, 25.0f, false);
    auto lines = TraceLines("bus");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "CurrencyEarned");
    Engine().Quit();

    Restart();
    // Replaces the pointers from before the restart. The 25 can only come from the saved
    // preferences, since this store is new.
    Start();
    EXPECT_FLOAT_EQ(store->Balance(0), 25.0f);
    EXPECT_EQ(label->GetText(), "25$");
}

TEST_F(CurrencyTest, ACounterIgnoresOtherCurrenciesAndBadRecords)
{
    Start();
    EventRunner::EarnCurrency(1, 7.0f, false);
    EXPECT_EQ(label->GetText(), "0$");
    // The store has currencies 0 and 1, so 5 is reported and the counter stays as it was.
    EventRunner::EarnCurrency(5, 7.0f, false);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "does not have"));
    EXPECT_EQ(label->GetText(), "0$");
}

TEST_F(CurrencyTest, TheCountUpStandsStillAtTimeScaleZeroAndRestartsFromTheShownAmount)
{
    Start();
    EventRunner::EarnCurrency(0, 100.0f, true);
    // The balance jumps to 100 at once. Only the displayed number is animated, and it has not
    // begun to move.
    EXPECT_FLOAT_EQ(store->Balance(0), 100.0f);
    EXPECT_EQ(label->GetText(), "0$");

    Engine().GetClock().SetTimeScale(0.0f);
    RunSeconds(2.0);
    EXPECT_EQ(label->GetText(), "0$");

    Engine().GetClock().SetTimeScale(1.0f);
    RunSeconds(0.2);
    float partway = counter->ShownAmount();
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 100.0f);

    // Earned while the first count is still under way. The display must go on from the partway
    // amount towards 200 and not fall back to 0.
    EventRunner::EarnCurrency(0, 100.0f, true);
    RunFrames(1);
    EXPECT_GE(counter->ShownAmount(), partway);
    RunSeconds(0.7);
    EXPECT_EQ(label->GetText(), "200$");
}

TEST(WholeNumberTextTest, TruncatesTowardZeroAndGuardsWhatNoIntegerHolds)
{
    // The less obvious cases are -0.4, which must not print as "-0", and 3e10, which does not fit
    // in 32 bits. NaN and infinity have no integer value, and converting them is undefined, so
    // they give "0".
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        { 12.9, "12" },
        { -2.5, "-2" },
        { -0.4, "0" },
        { 3e10, "30000000000" },
        { std::numeric_limits<double>::quiet_NaN(), "0" },
        { std::numeric_limits<double>::infinity(), "0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KV::WholeNumberText(c.value), c.text) << c.value;
}

} // namespace
} // namespace frameworktest
