/*
 * Checks the hub's start-up, the settings, the EventRunner helpers, the singleton lookup and the
 * start order of scene components. Tests of the bus bring a hub up, act through the settings or
 * EventRunner, and read the lines the bus left in the fixture's in-memory trace, so the names and
 * fields of those lines are part of what is checked. The trace grows through a test until
 * Restart() empties it, which is why some checks compare line counts or look at the last line.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/boot/KVSceneBehaviour.h"
#include "framework/boot/SettingsManager.h"
#include "framework/currencies/ICurrencyStore.h"
#include "framework/events/EventRunner.h"
#include "tests/framework/FrameworkFixture.h"

using namespace KV;
using namespace KV::Managers::Events;
using frameworktest::FrameworkFixture;

namespace {

// A store with one balance, held for currency 0; other ids read as zero. It is a component as well
// as an ICurrencyStore, so a test can put it on an object and assign it to the hub.
class FakeStore : public engine::Behaviour, public ICurrencyStore {
public:
    void Initialize() override { initialized = true; }
    float Balance(int currencyId) const override { return currencyId == 0 ? balance : 0; }
    float balance = 0;
    bool initialized = false;
};

class HubTest : public FrameworkFixture { };

TEST_F(HubTest, StartUpSkipsUnwiredManagersWithAnInfoLineAndBringsUpTheBus)
{
    MainManager& hub = Hub();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "'audioManager' is not wired"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Info, "'levelManager' is not wired"));
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
    // Sent with null arguments and no listener from the test: the bus must cope with both once the
    // hub has started.
    EXPECT_NO_THROW(hub.EventManager().InvokeEvent(EventTypes::LevelFinish, nullptr));
}

TEST_F(HubTest, AMissingReferenceIsAnErrorNamingIt)
{
    MainManager& hub = Hub();
    // A try block instead of EXPECT_THROW, so that the message can be searched for the name of the
    // reference.
    try {
        hub.LevelManager();
        FAIL() << "expected a missing-reference error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("levelManager"), std::string::npos);
    }
}

TEST_F(HubTest, SettingsDefaultToOnAndAnnounceVibrationOnceAtStartUp)
{
    struct Case {
        bool saved;
        int vibration;
        bool expectedVib;
    };
    // Nothing saved gives on, a saved 0 gives off and a saved 1 gives on. The number of the first
    // case is not used, and its scoped trace shows -1.
    for (Case c : { Case { false, 0, true }, Case { true, 0, false }, Case { true, 1, true } }) {
        SCOPED_TRACE(c.saved ? c.vibration : -1);
        Restart();
        // Has to come before hub.Initialize(), because the announcement made during start-up
        // already carries the saved state.
        if (c.saved) engine::Prefs().SetInt("VibrationState", c.vibration);
        engine::Object& object = Engine().GetScenes().CreateObject("Settings");
        auto& settings = object.AddComponent<SettingsManager>();
        auto& hub = object.AddComponent<MainManager>();
        hub.settingsManager = &settings;
        hub.Initialize();

        auto lines = TraceLines("bus");
        // One line in all: start-up announces vibration but neither sound nor music.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["event"], "VibrationChange");
        EXPECT_EQ(lines[0]["args"]["value"], c.expectedVib);
        EXPECT_EQ(settings.VibOn(), c.expectedVib);
        EXPECT_TRUE(settings.SoundFx());
        EXPECT_TRUE(settings.Music());
    }
}

TEST_F(HubTest, SwitchesAreSavedAsOneOrZero)
{
    engine::Object& object = Engine().GetScenes().CreateObject("Settings");
    auto& settings = object.AddComponent<SettingsManager>();
    Hub();
    settings.ChangeVib(false);
    settings.SetSoundFx(false);
    // The default of -1 is neither on nor off, so a switch that was not saved cannot pass for a
    // saved 0.
    EXPECT_EQ(engine::Prefs().GetInt("VibrationState", -1), 0);
    EXPECT_EQ(engine::Prefs().GetInt("SoundFxState", -1), 0);
    EXPECT_EQ(TraceLines("bus").back()["args"]["value"], false);
}

TEST_F(HubTest, SpendCurrencyAnnouncesOnlyWhatTheBalanceCovers)
{
    MainManager& hub = Hub();
    auto& store = Engine().GetScenes().CreateObject("Store").AddComponent<FakeStore>();
    store.balance = 10;
    // Set after the hub has started, so SpendCurrency has to look the store up when it is called.
    hub.currencyManager = &store;
    struct Case {
        float price;
        bool spent;
    };
    // With a balance of 10, a price of 10 is just covered, 11 is refused, and 0 still counts as a
    // purchase and is announced. FakeStore deducts nothing, so the three cases see the same
    // balance.
    for (Case c : { Case { 10, true }, Case { 11, false }, Case { 0, true } }) {
        SCOPED_TRACE(c.price);
        // The trace keeps the lines of earlier cases, so a case is judged by how many it adds.
        size_t before = TraceLines("bus").size();
        EXPECT_EQ(EventRunner::SpendCurrency(0, c.price, false), c.spent);
        auto lines = TraceLines("bus");
        ASSERT_EQ(lines.size() - before, c.spent ? 1u : 0u);
        if (c.spent) {
            EXPECT_EQ(lines.back()["event"], "CurrencySpent");
            EXPECT_EQ(lines.back()["args"]["changeAmount"], c.price);
        }
    }
}

TEST_F(HubTest, SpendCurrencyWithoutAStoreRefusesWithAnError)
{
    Hub();
    // A missing store gives a false result and an error line, unlike hub.LevelManager(), which
    // throws for its missing reference.
    EXPECT_FALSE(EventRunner::SpendCurrency(0, 1, false));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "no currency store"));
    EXPECT_TRUE(TraceLines("bus").empty());
}

TEST_F(HubTest, LevelStartCarriesTheSavedLevel)
{
    Hub();
    EventRunner::LevelStart();
    // The level is read at the time of the call: the first LevelStart found nothing saved and sent
    // 0, the next one sends 3.
    engine::Prefs().SetInt("Level", 3);
    EventRunner::LevelStart();
    auto lines = TraceLines("bus");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["args"]["value"], 0);
    EXPECT_EQ(lines[1]["args"]["value"], 3);
    EXPECT_EQ(lines[1]["value"], 0) << "the event's number";
}

TEST_F(HubTest, TraceLineCarriesNameNumberAndRecordFields)
{
    Hub();
    Vector3Args hold(1, 2, 3);
    EventRunner::HoldStart(&hold);
    EventRunner::LevelFinish();
    auto lines = TraceLines("bus");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "OnHoldStart");
    // The number of the event type is written to the trace, so renumbering the types changes
    // recorded lines and fails here.
    EXPECT_EQ(lines[0]["value"], 14);
    EXPECT_EQ(lines[0]["args"], (nlohmann::json { { "x", 1.0 }, { "y", 2.0 }, { "z", 3.0 } }));
    // LevelFinish passes no record. A null and an absent key both satisfy this, as operator[] on a
    // non-const json adds a null for a missing key.
    EXPECT_TRUE(lines[1]["args"].is_null());
    EXPECT_TRUE(lines[1].contains("frame"));
}

// Brings ShuttingDown into public reach, so the test can read the flag directly.
class ProbeSingleton : public MonoSingleton<ProbeSingleton> {
public:
    // Becomes part of the name of an object made by Instance(), followed by " (Singleton)".
    static constexpr std::string_view FullTypeName = "Test::ProbeSingleton";
    using MonoSingleton::ShuttingDown;
};

TEST_F(HubTest, SingletonIsFoundOrMadeAndSearchedAgainAfterItsDestruction)
{
    // No instance exists yet, so this call makes one; the second call must return the same one.
    ProbeSingleton& made = ProbeSingleton::Instance();
    EXPECT_EQ(made.GetObject().Name(), "Test::ProbeSingleton (Singleton)");
    EXPECT_EQ(&ProbeSingleton::Instance(), &made);

    auto& survivor = Engine().GetScenes().CreateObject("Survivor").AddComponent<ProbeSingleton>();
    engine::Destroy(made.GetObject());
    RunFrames(1);
    EXPECT_TRUE(ProbeSingleton::ShuttingDown());
    // The flag raised by the destruction does not stop the lookup. The survivor is found rather
    // than made, so the flag stays set.
    EXPECT_EQ(&ProbeSingleton::Instance(), &survivor);
    EXPECT_EQ(&ProbeSingleton::Instance(), &survivor);
    EXPECT_TRUE(ProbeSingleton::ShuttingDown()) << "only a newly made instance clears the flag";

    // Each later change of the scenes is searched again.
    auto& next = Engine().GetScenes().CreateObject("Next").AddComponent<ProbeSingleton>();
    engine::Destroy(survivor.GetObject());
    RunFrames(1);
    // Existing() does not make an instance, which the last check needs: Instance() would create
    // one there instead of giving null.
    EXPECT_EQ(ProbeSingleton::Existing(), &next);
    engine::Destroy(next.GetObject());
    RunFrames(1);
    EXPECT_EQ(ProbeSingleton::Existing(), nullptr);
}

class Probe : public KVSceneBehaviour {
public:
    void OnSceneLoadComplete() override { started->push_back(GetObject().Name()); }
    // Points at a list owned by the test and has to be set before KVSceneBehaviour::Initialize(),
    // as the callback uses it without a null check.
    std::vector<std::string>* started = nullptr;
};

TEST_F(HubTest, SceneComponentsStartByPriorityInactiveOnesIncluded)
{
    std::vector<std::string> started;
    auto add = [&](std::string name, int priority, bool active) {
        engine::Object& object = Engine().GetScenes().CreateObject(std::move(name));
        auto& probe = object.AddComponent<Probe>();
        probe.priorityLevel = priority;
        probe.started = &started;
        object.SetActive(active);
    };
    // Added out of priority order, so plain creation order cannot meet the checks: -1 comes second
    // and 0 last.
    add("five-a", 5, true);
    add("minus-one", -1, true);
    add("five-b", 5, true);
    add("inactive-zero", 0, false);

    KVSceneBehaviour::Initialize();
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0], "minus-one");
    EXPECT_EQ(started[1], "inactive-zero");
    // Both have priority 5 and no order among equals is promised, so they are compared as a set.
    EXPECT_EQ(
        std::set<std::string>(started.begin() + 2, started.end()), (std::set<std::string> { "five-a", "five-b" }));
}

} // namespace
