/*
 * Checks how remote texts become typed variable values and how a fetch ends: with success, failure
 * or a timeout. A fake replaces the remote service; tests set its values and answer its pending
 * fetches with Succeed or Fail. Fetch starts a coroutine on the manager and stores the result in
 * an optional, so an empty optional means the fetch is still waiting. SetUp marks the test's
 * thread as the main one, which decides whether an answer is applied at once or queued.
 */
#include <locale>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "framework/remote/BoolVariable.h"
#include "framework/remote/FloatVariable.h"
#include "framework/remote/IntVariable.h"
#include "framework/remote/RemoteConfigManager.h"
#include "kit/core/threads/ThreadUtility.h"
#include "tests/framework/FakeKitServices.h"
#include "tests/framework/FrameworkFixture.h"

using namespace KV;
using Tavelund::Firebase::IFirebaseRemoteConfigService;

namespace {

class RemoteValuesTest : public frameworktest::FrameworkFixture {
protected:
    // As the host does once it runs: answers on this thread then apply at once.
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Tavelund::Utility::ThreadUtility::SetMainThreadId();
    }

    template<class T> T& Variable(const std::string& name, const std::string& key)
    {
        auto& variable = static_cast<T&>(Engine().GetAssets().Add(name, std::make_unique<T>()));
        variable.variableName = key;
        return variable;
    }

    RemoteConfigManager& Manager()
    {
        // Created on first use and then reused, so variables or a timeout set through Manager()
        // apply to the component that Fetch uses.
        if (!manager_) manager_ = &Engine().GetScenes().CreateObject("Remote").AddComponent<RemoteConfigManager>();
        return *manager_;
    }

    // Starts a fetch and keeps its outcome once it ends.
    void Fetch(std::optional<bool>& outcome)
    {
        // The lambda captures nothing and takes parameters instead: the closure dies with this
        // statement, while parameters live in the coroutine's frame. Only a reference to the
        // outcome is kept, so that variable must outlive the fetch.
        [](RemoteConfigManager& manager, std::optional<bool>& out) -> base::Task<> {
            out = co_await manager.FetchRemoteData();
        }(Manager(), outcome);
    }

    frameworktest::ReplacedService<IFirebaseRemoteConfigService, frameworktest::FakeRemoteConfig> remote;

private:
    RemoteConfigManager* manager_ = nullptr;
};

// A device culture that writes "1,5".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(RemoteValuesTest, ValuesConvertInvariantlyUnderACommaDecimalCulture)
{
    // The locale takes ownership of the facet and deletes it with its last reference, hence the
    // bare new.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    auto& speed = Variable<FloatVariable>("Speed", "speed");
    auto& sale = Variable<BoolVariable>("Sale", "sale");
    // Name and key both have a remote value, 4 and 7, so the result shows which of them was looked
    // up.
    auto& count = Variable<IntVariable>("firstInterstitialCount", "other");
    speed.value = 9.0f;
    // The padded, upper-case "TRUE" checks that blanks and letter case do not matter to a bool.
    remote.fake->values = { { "speed", "1.5" }, { "sale", "  TRUE " }, { "firstInterstitialCount", "4" },
        { "other", "7" } };
    for (ScriptableVariable* variable : std::initializer_list<ScriptableVariable*> { &speed, &sale, &count })
        variable->GetFromRemote();
    // Put back before the checks, so the comma culture covers the conversions and nothing after
    // them.
    std::locale::global(previous);
    EXPECT_FLOAT_EQ(speed.value, 1.5f);
    EXPECT_TRUE(sale.value);
    EXPECT_EQ(count.value, 4) << "an int takes the asset's own name as its key";
}

TEST_F(RemoteValuesTest, TextsThatDoNotConvertOrAreMissingKeepTheCurrentValue)
{
    struct Case {
        const char* text;
        float expected;
    };
    // "1e40" is beyond the float range of about 3.4e38, and "1,5" must be refused whole rather
    // than read as 1. The last case does convert, which shows that the others kept 2 because of
    // their text.
    for (const Case& c : { Case { "abc", 2.0f }, Case { "inf", 2.0f }, Case { "nan", 2.0f }, Case { "1e40", 2.0f },
             Case { "1,5", 2.0f }, Case { "-0.25", -0.25f } }) {
        // The text is part of the asset name, giving each case its own asset under the shared key.
        auto& price = Variable<FloatVariable>(std::string("Price") + c.text, "price");
        price.value = 2.0f;
        remote.fake->values = { { "price", c.text } };
        price.GetFromRemote();
        EXPECT_FLOAT_EQ(price.value, c.expected) << c.text;
    }
    auto& missing = Variable<FloatVariable>("Missing", "absent");
    missing.value = 3.0f;
    missing.GetFromRemote();
    EXPECT_FLOAT_EQ(missing.value, 3.0f);
    EXPECT_EQ(RemoteConfigManager::GetIntArrayConfig("absent", { 1, 2 }), (std::vector<int> { 1, 2 }));
    remote.fake->values = { { "list", "1;2;3" } };
    EXPECT_EQ(RemoteConfigManager::GetIntArrayConfig("list", {}), (std::vector<int> { 1, 2, 3 }));
}

TEST_F(RemoteValuesTest, OverlappingFetchesEachEndWithTheirOwnOutcome)
{
    auto& speed = Variable<FloatVariable>("Speed", "speed");
    Manager().variables = { &speed };
    std::optional<bool> first;
    std::optional<bool> second;
    Fetch(first);
    Fetch(second);
    EXPECT_EQ(remote.fake->fetches, 2);
    // One answer ends only the fetch that started first; the second keeps waiting for its own.
    remote.fake->Succeed({ { "speed", "6" } });
    EXPECT_EQ(first, true);
    EXPECT_FALSE(second.has_value());
    EXPECT_FLOAT_EQ(speed.value, 6.0f);
    remote.fake->Fail();
    EXPECT_EQ(second, false);
    EXPECT_EQ(first, true);
}

TEST_F(RemoteValuesTest, AnAnswerFromAnotherThreadIsAppliedOnTheMainThread)
{
    auto& speed = Variable<FloatVariable>("Speed", "speed");
    Manager().variables = { &speed };
    std::optional<bool> outcome;
    Fetch(outcome);
    remote.fake->values = { { "speed", "4" } };
    // After the join the answer has been fully delivered on the other thread, so an outcome still
    // empty means it was queued, not lost.
    std::thread([this] { remote.fake->Succeed({ { "speed", "4" } }); }).join();
    EXPECT_FALSE(outcome.has_value());
    // Runs the queued answer on this thread, which resumes the waiting fetch and updates the
    // variable.
    Tavelund::Utility::ThreadUtility::InvokeAwaitingCallbacks();
    EXPECT_EQ(outcome, true);
    EXPECT_FLOAT_EQ(speed.value, 4.0f);
}

TEST_F(RemoteValuesTest, AFetchThatNeverAnswersEndsAfterABoundedWaitInRealTime)
{
    Manager().fetchTimeout = 2.0f;
    std::optional<bool> outcome;
    Fetch(outcome);
    // With scaled time stopped, the 2 s limit can only run out in real time: 1.0 s is too early,
    // 1.0 + 1.5 = 2.5 s is past it.
    engine::Time().SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_FALSE(outcome.has_value());
    RunSeconds(1.5);
    EXPECT_EQ(outcome, false);
    // A late answer finds nobody waiting and changes nothing.
    remote.fake->Succeed({});
    EXPECT_EQ(outcome, false);
}

// Has no ReplacedService member, so unlike the fixture above it registers no fake.
class NoRemoteServiceTest : public frameworktest::FrameworkFixture { };

TEST_F(NoRemoteServiceTest, FetchingWithoutAServiceEndsAsFailedAndGettersGiveDefaults)
{
    auto& manager = Engine().GetScenes().CreateObject("Remote").AddComponent<RemoteConfigManager>();
    base::Task<bool> fetch = manager.FetchRemoteData();
    // Complete without a single frame having run. The assertion stops the test before Result is
    // read from an unfinished task.
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_FALSE(fetch.Result());
    EXPECT_EQ(RemoteConfigManager::GetIntConfig("count", 3), 3);
}

} // namespace
