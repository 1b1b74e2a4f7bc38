/*
 * Checks when behaviours receive their lifecycle hooks by comparing the entries that probes write
 * to the shared journal with exact sequences. Awake and the enable, disable and parent-change
 * hooks run inside the call that causes them, while Start waits for a frame and destruction for
 * the end of one. The tests therefore look at the journal both before and after running frames,
 * and often clear it first so that entries from the setup do not count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, AwakeAndEnableComeAtOnceThenStartBeforeTheFirstUpdate)
{
    MakeProbe("A");
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable"));
    RunFrames(2);
    EXPECT_THAT(Journal(),
        ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.FixedUpdate",
            "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled)
{
    engine::Object& object = Make("A");
    Probe& probe = object.AddComponent<Probe>();
    // The probe was already awake and enabled, so disabling it calls OnDisable at once and holds
    // Start back. Enabling it later calls OnEnable and then the missed Start, but not Awake again.
    probe.SetEnabled(false);
    RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
    Journal().clear();
    probe.SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(EntriesOf("A"), ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwakeUntilActivated)
{
    engine::Object& object = Make("A");
    // The object must be inactive before the probe is added; otherwise Awake and OnEnable would
    // run inside AddComponent.
    object.SetActive(false);
    object.AddComponent<Probe>();
    RunFrames(1);
    EXPECT_THAT(Journal(), IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable"));
}

TEST_F(LifecycleTest, DisablingAParentDisablesActiveChildrenOnly)
{
    engine::Object& parent = Make("P");
    parent.AddComponent<Probe>();
    engine::Object& shown = Make("Shown", &parent);
    shown.AddComponent<Probe>();
    engine::Object& hidden = Make("Hidden", &parent);
    // Hidden is inactive by its own flag, so switching the parent off and on leaves its probe
    // untouched and not even awake.
    hidden.SetActive(false);
    hidden.AddComponent<Probe>();
    RunFrames(1);
    Journal().clear();

    parent.SetActive(false);
    EXPECT_THAT(Journal(), ElementsAre("P.OnDisable", "Shown.OnDisable"));
    EXPECT_FALSE(shown.ActiveInHierarchy());
    // A child keeps its own flag while its parent is off. That flag is what tells Shown, which
    // comes back with the parent, from Hidden, which does not.
    EXPECT_TRUE(shown.ActiveSelf());

    Journal().clear();
    parent.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("P.OnEnable", "Shown.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(EntriesOf("Hidden"), IsEmpty());
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedWithTheObjectAndOthersRun)
{
    MakeProbe("First");
    // A throwing Update neither disables the behaviour nor ends its frame: over two frames it
    // fails twice and still gets two LateUpdate calls.
    MakeProbe("Broken").throwInUpdate = true;
    MakeProbe("Last");
    RunFrames(2);
    EXPECT_EQ(EntriesOf("Last").back(), "Last.LateUpdate");
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Last.Update"), 2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Broken.LateUpdate"), 2);
    auto errors = Log().Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Exception in Update of 'Broken': probe failure");
    EXPECT_EQ(Log().Entries()[0].context, "Broken");
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysAtTheEndOfTheFrameAndEmptiesRefs)
{
    engine::Object& parent = Make("P");
    Probe& probe = parent.AddComponent<Probe>();
    MakeProbe("C", &parent);
    engine::Ref<engine::Object> object(parent);
    engine::Ref<Probe> component(probe);
    RunFrames(1);
    Journal().clear();

    engine::Destroy(parent);
    // Destroy only marks the object, so references stay valid until the end of the next frame run.
    EXPECT_TRUE(object);
    EXPECT_TRUE(parent.IsDestroying());
    RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // An emptied reference can be tested, or read as null through Get, but going through the arrow
    // throws instead of following a null pointer.
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_THROW(component->Label(), engine::MissingReference);
    // The destroy frame still updated them; the end of it took them away.
    EXPECT_THAT(Journal(),
        ElementsAre("P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
            "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    // C was a child of P and went with it, so no root object remains.
    EXPECT_EQ(TestScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject)
{
    engine::Object& object = Make("A");
    engine::Ref<Probe> probe(object.AddComponent<Probe>());
    engine::Destroy(*probe);
    RunFrames(1);
    EXPECT_FALSE(probe);
    // The probe was the only component the test added, so the one still counted belongs to the
    // object itself.
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_THAT(EntriesOf("A"),
        ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable",
            "A.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    Probe& spawner = MakeProbe("Spawner");
    spawner.onUpdate = [](Probe& self) {
        // The size check lets only the first Update add a probe; without it the spawner would add
        // another in every frame.
        if (self.GetComponents<Probe>().size() == 1) self.GetObject().AddComponent<Probe>().label = "Late";
    };
    RunFrames(1);
    EXPECT_THAT(EntriesOf("Late"), IsEmpty()); // awoke before its label was set
    RunFrames(1);
    EXPECT_THAT(EntriesOf("Late"), ElementsAre("Late.Start", "Late.FixedUpdate", "Late.Update", "Late.LateUpdate"));
}

TEST_F(LifecycleTest, ReparentingCallsParentChangedOnTheMovedTree)
{
    engine::Object& a = Make("A");
    engine::Object& b = Make("B");
    MakeProbe("Moved", &a);
    // B is inactive, so moving the probe under it also disables the probe, and OnDisable comes
    // before the parent-change hook.
    b.SetActive(false);
    Journal().clear();
    a.GetTransform().GetChild(0).SetParent(&b.GetTransform());
    EXPECT_THAT(Journal(), ElementsAre("Moved.OnDisable", "Moved.OnTransformParentChanged"));
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveBehavioursAndPauseSavesPreferences)
{
    MakeProbe("On");
    Probe& off = MakeProbe("Off");
    off.SetEnabled(false);
    Journal().clear();
    // Nothing saves this value explicitly, so finding it after the restart shows that the
    // application events wrote it to the file.
    engine::Prefs().SetInt("Level", 3);

    Engine().SendApplicationPause(true);
    Engine().SendApplicationFocus(false);
    Engine().SendApplicationPause(false);
    Engine().Quit();
    // The second Quit must do nothing, so On.Quit is expected only once. The disabled probe hears
    // none of the events.
    Engine().Quit();
    EXPECT_THAT(Journal(), ElementsAre("On.Pause", "On.Blur", "On.Resume", "On.Quit"));
    EXPECT_TRUE(Engine().HasQuit());

    RestartEngine();
    EXPECT_EQ(engine::Prefs().GetInt("Level"), 3);
}

TEST_F(LifecycleTest, OnlyBehavioursOverridingAPerFrameHookAreVisited)
{
    engine::Object& object = Make("A");
    // Quiet overrides no per-frame hook, so the loop skips it and each count is 1 although the
    // object carries two behaviours.
    object.AddComponent<Quiet>();
    object.AddComponent<Probe>();
    RunFrames(1);
    const engine::FrameLoop& loop = Engine().GetFrameLoop();
    EXPECT_EQ(loop.VisitedCount(engine::Behaviour::Hook::Update), 1u);
    EXPECT_EQ(loop.VisitedCount(engine::Behaviour::Hook::LateUpdate), 1u);
    EXPECT_EQ(loop.VisitedCount(engine::Behaviour::Hook::FixedUpdate), 1u);
    // The hook mask is known at compile time: no bit for Quiet, and three for Probe, which
    // overrides FixedUpdate, Update and LateUpdate.
    static_assert(engine::Behaviour::HooksOf<Quiet>() == 0);
    static_assert(engine::Behaviour::HooksOf<Probe>() == 0b111);
}

} // namespace
} // namespace enginetest
