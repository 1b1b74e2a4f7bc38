/*
 * Pins down the event bus: the order in which callbacks run, what happens when they are added or
 * removed during a raise, and which ones a level end drops. The fixture starts from an initialised
 * bus and a shared log, to which callbacks write their names, so that comparing the log shows both
 * who ran and when. The third argument of Register marks a callback as per level; LevelFinish and
 * LevelRestart remove those and keep the others. The stationary channel has its own calls but
 * follows the same level-end rule.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/EventManager.h"

using namespace KV::Managers::Events;

namespace {

// A receiver whose member callbacks compare equal however often they are bound again.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(EventArgs*) { log->push_back(name); }
    // The binding refers to this object, so a listener must stay alive and in place for as long as
    // it is registered.
    BusCallback Callback() { return BusCallback::Bind<&Listener::OnEvent>(this); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // Initialize creates the entries for the event types; without it Register and InvokeEvent
    // throw.
    void SetUp() override { bus.Initialize(); }

    Listener Make(std::string name) { return Listener { &log, std::move(name) }; }
    // Used here for callbacks that stay registered. Tests that unregister bind a Listener or keep
    // the handle.
    BusCallback Logging(std::string name)
    {
        return BusCallback::From([this, name](EventArgs*) { log.push_back(name); });
    }

    EventManager bus;
    std::vector<std::string> log;
};

TEST_F(EventManagerTest, CallbacksRunInRegistrationOrderWithTheRaisersRecord)
{
    std::vector<int> seen;
    // The cast succeeds only if the raiser's own IntArgs arrives, not a copy cut down to the base
    // type.
    auto record = [&](EventArgs* args) { seen.push_back(dynamic_cast<IntArgs*>(args)->value); };
    bus.Register(EventTypes::LevelStart, BusCallback::From([&](EventArgs* a) {
        record(a);
        log.push_back("a");
    }),
        false);
    bus.Register(EventTypes::LevelStart, Logging("b"), false);
    // The record can live on the stack because the callbacks run before InvokeEvent returns.
    IntArgs args(7);
    bus.InvokeEvent(EventTypes::LevelStart, &args);
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(seen, std::vector<int> { 7 });
}

TEST_F(EventManagerTest, DuplicateRegistrationRunsTwiceAndOneUnregisterRemovesOne)
{
    Listener a = Make("a");
    bus.Register(EventTypes::ShopOpen, a.Callback(), false);
    bus.Register(EventTypes::ShopOpen, a.Callback(), false);
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log.size(), 2u);

    // Equal callbacks are separate registrations, so one removal leaves one of the two in place.
    bus.Unregister(EventTypes::ShopOpen, a.Callback());
    log.clear();
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventManagerTest, ChangesDuringADispatchApplyToLaterDispatchesOnly)
{
    Listener removed = Make("removed");
    Listener added = Make("added");
    bus.Register(EventTypes::ShopOpen, BusCallback::From([&](EventArgs*) {
        log.push_back("first");
        // The raise under way still runs "removed" and does not reach "added"; both edits count
        // from the next raise.
        bus.Unregister(EventTypes::ShopOpen, removed.Callback());
        bus.Register(EventTypes::ShopOpen, added.Callback(), false);
    }),
        false);
    bus.Register(EventTypes::ShopOpen, removed.Callback(), false);

    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "first", "removed" }));

    log.clear();
    // The first callback edits again here: its removal finds nothing and it registers "added" a
    // second time. That second copy would first run in a third raise, so "added" appears once.
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "first", "added" }));
}

// The callable drops the last copy outside the bus, so only the registration the raise runs over
// keeps its captured state alive while it finishes.
TEST_F(EventManagerTest, ACallableMayUnregisterItselfWhileItRuns)
{
    // Run once as the sole callback and once between two neighbours, so that the removal is tried
    // on a list of one and in the middle of a longer list.
    for (bool alone : { true, false }) {
        SCOPED_TRACE(alone);
        log.clear();
        Listener before = Make("before");
        Listener after = Make("after");
        Listener added = Make("added");
        if (!alone) bus.Register(EventTypes::ShopOpen, before.Callback(), false);
        BusCallback handle;
        // Forty characters is more than common string implementations hold inline, so the captured
        // text lives on the heap and would be lost if the callable were destroyed early.
        handle = BusCallback::From([this, &handle, &added, name = std::string(40, 's')](EventArgs*) {
            bus.Unregister(EventTypes::ShopOpen, handle);
            // After this the test holds no copy of the callable, yet the captured name is still
            // read two lines further down.
            handle = BusCallback();
            bus.Register(EventTypes::ShopOpen, added.Callback(), false);
            log.push_back(name.substr(0, 4));
        });
        bus.Register(EventTypes::ShopOpen, handle, false);
        if (!alone) bus.Register(EventTypes::ShopOpen, after.Callback(), false);

        bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
        bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
        // Alone, the first raise logs "ssss" and the second "added". With neighbours, the first
        // logs before, ssss, after. The second logs before, after, added, since the new callback
        // goes to the end of the list.
        const std::vector<std::string> expected = alone
            ? std::vector<std::string> { "ssss", "added" }
            : std::vector<std::string> { "before", "ssss", "after", "before", "after", "added" };
        EXPECT_EQ(log, expected);
        // The bus outlives the loop pass but the listeners do not, so they must be removed before
        // they go out of scope. When alone, the first two were not registered and their removal
        // does nothing.
        bus.Unregister(EventTypes::ShopOpen, before.Callback());
        bus.Unregister(EventTypes::ShopOpen, after.Callback());
        bus.Unregister(EventTypes::ShopOpen, added.Callback());
    }
}

TEST_F(EventManagerTest, NestedRaisesCompleteBeforeTheOuterDispatchGoesOn)
{
    bus.Register(EventTypes::ShopOpen, BusCallback::From([&](EventArgs*) {
        log.push_back("outer1");
        // The inner raise runs to its end inside this call, which puts "inner" ahead of "outer2".
        bus.InvokeEvent(EventTypes::ShopClose, nullptr);
    }),
        false);
    bus.Register(EventTypes::ShopOpen, Logging("outer2"), false);
    bus.Register(EventTypes::ShopClose, Logging("inner"), false);
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "outer1", "inner", "outer2" }));
}

// The inner raise sees the edit; the outer one goes on over the list it began with.
TEST_F(EventManagerTest, EditsInsideANestedRaiseOfTheSameEventKeepTheOuterList)
{
    Listener second = Make("second");
    Listener added = Make("added");
    // The same callback runs in both raises. The flag makes the inner run return early, which ends
    // the recursion.
    bool nested = false;
    bus.Register(EventTypes::ShopOpen, BusCallback::From([&](EventArgs*) {
        if (nested) {
            log.push_back("inner");
            return;
        }
        nested = true;
        log.push_back("outer");
        bus.Unregister(EventTypes::ShopOpen, second.Callback());
        bus.Register(EventTypes::ShopOpen, added.Callback(), false);
        // The list is now this callback and "added", so the inner raise logs "inner" and "added".
        // The outer raise then resumes on its old list and still runs "second".
        bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    }),
        false);
    bus.Register(EventTypes::ShopOpen, second.Callback(), false);
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "outer", "inner", "added", "second" }));
}

TEST_F(EventManagerTest, AFailingCallbackStopsTheDispatchAndReachesTheRaiser)
{
    bus.Register(EventTypes::ShopOpen, BusCallback::From([](EventArgs*) { throw std::runtime_error("boom"); }), false);
    bus.Register(EventTypes::ShopOpen, Logging("later"), false);
    // The exception passes through the bus to the raiser, and the callback registered after the
    // throwing one does not run.
    EXPECT_THROW(bus.InvokeEvent(EventTypes::ShopOpen, nullptr), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, LevelEndDropsPerLevelCallbacksAndKeepsPermanentOnes)
{
    // Both events count as a level end and must behave alike.
    for (EventTypes levelEnd : { EventTypes::LevelFinish, EventTypes::LevelRestart }) {
        SCOPED_TRACE(static_cast<int>(levelEnd));
        log.clear();
        Listener permanent = Make("permanent");
        Listener perLevel = Make("perLevel");
        Listener endListener = Make("end");
        bus.Register(EventTypes::OnHoldStart, permanent.Callback(), false);
        bus.Register(EventTypes::OnHoldStart, perLevel.Callback(), true);
        // A per-level callback on the ending event itself has to run before it is dropped.
        bus.Register(levelEnd, endListener.Callback(), true);

        bus.InvokeEvent(levelEnd, nullptr);
        EXPECT_EQ(log, std::vector<std::string> { "end" }) << "a per-level callback of the level end runs in it";

        log.clear();
        bus.InvokeEvent(EventTypes::OnHoldStart, nullptr);
        // The second level end logs nothing, because "end" was removed by the first. That leaves
        // "permanent" from the raise before it.
        bus.InvokeEvent(levelEnd, nullptr);
        EXPECT_EQ(log, std::vector<std::string> { "permanent" });
        // The permanent callback survives the level end, so it is removed by hand before its
        // listener leaves scope.
        bus.Unregister(EventTypes::OnHoldStart, permanent.Callback());
    }
}

TEST_F(EventManagerTest, LevelEndRemovesOnlyThePerLevelOccurrenceOfACallbackAlsoHeldPermanently)
{
    Listener a = Make("a");
    bus.Register(EventTypes::ShopOpen, a.Callback(), false);
    // The two registrations compare equal and differ only in being per level, so the level end
    // must take away exactly one of them.
    bus.Register(EventTypes::ShopOpen, a.Callback(), true);
    bus.InvokeEvent(EventTypes::LevelFinish, nullptr);
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventManagerTest, RaisingWithoutListenersOrRecordDoesNothing)
{
    // The event type has an entry but no callbacks, which is different from a type without an
    // entry: that throws.
    EXPECT_NO_THROW(bus.InvokeEvent(EventTypes::BoughtItem, nullptr));
    Vector3Args args;
    EXPECT_NO_THROW(bus.RunOnStationary(&args));
}

TEST_F(EventManagerTest, UnregisteringAnUnknownCallbackDoesNothing)
{
    Listener a = Make("a");
    Listener b = Make("b");
    bus.Register(EventTypes::ShopOpen, a.Callback(), false);
    // Both callbacks bind the same member function, so they are told apart by the object they are
    // bound to.
    bus.Unregister(EventTypes::ShopOpen, b.Callback());
    bus.InvokeEvent(EventTypes::ShopOpen, nullptr);
    EXPECT_EQ(log, std::vector<std::string> { "a" });
}

TEST(EventManagerEntries, TypesWithoutAnEntryFailWithoutChangingAnything)
{
    EventManager uninitialized;
    BusCallback callback = BusCallback::From([](EventArgs*) {});
    // Before Initialize even an ordinary event type has no entry.
    EXPECT_THROW(uninitialized.Register(EventTypes::LevelStart, callback, true), std::out_of_range);
    EXPECT_THROW(uninitialized.InvokeEvent(EventTypes::LevelStart, nullptr), std::out_of_range);

    EventManager bus;
    bus.Initialize();
    // A value for which Initialize creates no entry, so Register, Unregister and InvokeEvent throw
    // alike.
    const auto retired = static_cast<EventTypes>(41);
    EXPECT_THROW(bus.Register(retired, callback, true), std::out_of_range);
    EXPECT_THROW(bus.Unregister(retired, callback), std::out_of_range);
    EXPECT_THROW(bus.InvokeEvent(retired, nullptr), std::out_of_range);
    // The refused per-level registration left no record behind.
    EXPECT_NO_THROW(bus.InvokeEvent(EventTypes::LevelFinish, nullptr));
}

TEST_F(EventManagerTest, StationaryChannelPassesTheSampleAndDropsPerLevelCallbacksAtLevelEnd)
{
    float seenX = 0;
    Listener perLevel = Make("perLevel");
    // This callback is permanent and the next one per level, so that one sample reaches both
    // kinds.
    bus.RegisterOnStationary(BusCallback::From([&](EventArgs* a) { seenX = static_cast<Vector3Args*>(a)->x; }), false);
    bus.RegisterOnStationary(perLevel.Callback(), true);
    Vector3Args sample(2, 0, 0);
    bus.RunOnStationary(&sample);
    EXPECT_EQ(seenX, 2);
    EXPECT_EQ(log, std::vector<std::string> { "perLevel" });

    // Ends the level for the stationary channel as well, although the event is raised on the
    // ordinary one.
    bus.InvokeEvent(EventTypes::LevelFinish, nullptr);
    log.clear();
    bus.RunOnStationary(&sample);
    EXPECT_TRUE(log.empty());
}

// Unregistering one per-level callback must not cancel the level-end removal of another.
TEST_F(EventManagerTest, UnregisterOnStationaryForgetsOnlyTheMatchingRecord)
{
    Listener first = Make("first");
    Listener second = Make("second");
    bus.RegisterOnStationary(first.Callback(), true);
    bus.RegisterOnStationary(second.Callback(), true);
    // This takes away "second", which leaves the level end to remove "first". If either step
    // missed its target, the log would not stay empty.
    bus.UnregisterOnStationary(second.Callback());

    bus.InvokeEvent(EventTypes::LevelFinish, nullptr);
    Vector3Args sample;
    bus.RunOnStationary(&sample);
    EXPECT_TRUE(log.empty()) << "first was registered per level and must be gone";
}

// Records of an earlier level must not remove a permanent registration in a later one.
TEST_F(EventManagerTest, StationaryRecordsAreClearedAtLevelEnd)
{
    Listener a = Make("a");
    bus.RegisterOnStationary(a.Callback(), true);
    bus.InvokeEvent(EventTypes::LevelFinish, nullptr);
    bus.RegisterOnStationary(a.Callback(), false);
    // The same callback was per level in the first level and is permanent in the second. A record
    // left from the first would remove it here, and the log would then be empty.
    bus.InvokeEvent(EventTypes::LevelFinish, nullptr);

    Vector3Args sample;
    bus.RunOnStationary(&sample);
    EXPECT_EQ(log, std::vector<std::string> { "a" });
}

} // namespace
