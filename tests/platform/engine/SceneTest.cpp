#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/scenes/ContentJsonReader.h"
#include "tests/platform/engine/TestComponents.h"

#include <nlohmann/json.hpp>

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SceneTest : public EngineTest {
protected:
    // For paths expected to load: it runs the engine until the operation ends, then dereferences
    // the scene it finds. The checks are EXPECT because ASSERT needs a function that returns void.
    engine::Scene& Load(const std::string& path)
    {
        engine::SceneOperation operation = engine::Scenes().LoadSceneAsync(path);
        EXPECT_TRUE(RunUntil([&] { return operation.IsDone(); }, 5));
        EXPECT_FALSE(operation.Failed());
        return *engine::Scenes().FindScene(path);
    }

    std::vector<std::string> SceneNames()
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < engine::Scenes().SceneCount(); ++i)
            names.push_back(engine::Scenes().SceneAt(i).Name());
        return names;
    }
};

TEST_F(SceneTest, LoadRunsOverFramesWithProgressAndWakesTheSceneAtItsEnd)
{
    engine::SceneOperation operation = engine::Scenes().LoadSceneAsync("Level");
    EXPECT_EQ(operation.Progress(), 0.0f);
    RunFrames(1);
    // The load takes two frames: progress reads 0, 0.5, then 1, and the scene is not found by path
    // before the operation is done.
    EXPECT_EQ(operation.Progress(), 0.5f);
    EXPECT_FALSE(operation.IsDone());
    EXPECT_EQ(engine::Scenes().FindScene("Level"), nullptr);
    RunFrames(1);
    EXPECT_TRUE(operation.IsDone());
    EXPECT_FALSE(operation.Failed());
    EXPECT_EQ(operation.Progress(), 1.0f);
    // Awake and OnEnable run in the frame that ends the load, while Start waits for the next one.
    EXPECT_THAT(Journal(), ElementsAre("Step0.Awake", "Step0.OnEnable"));
    ASSERT_NE(engine::Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(engine::Scenes().ActiveScene()->Name(), "Level");
    RunFrames(1);
    EXPECT_EQ(Journal()[2], "Step0.Start");
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneTest, FieldsAndReferencesAreReadFromTheSceneFile)
{
    engine::Scene& scene = Load("Level");
    engine::Object& level = *scene.FindRoot("Level");
    engine::Object& step0 = *scene.FindByPath("/Level/Floor0/Step0");
    engine::Object& step1 = *scene.FindByPath("/Level/Floor0/Step1");
    EXPECT_EQ(level.Tag(), "Finish");
    EXPECT_NEAR(level.GetTransform().LocalPosition().y, 2.0f, 1e-6f);
    EXPECT_NEAR(level.GetTransform().Forward().x, 1.0f, 1e-5f);
    EXPECT_FALSE(step1.ActiveSelf());
    EXPECT_FALSE(step1.GetComponent<Counter>()->Enabled());
    // References resolve to the live components of this scene: Step1's `other` is the very Counter
    // on Step0, even though Step1 itself is inactive.
    EXPECT_EQ(step1.GetComponent<Counter>()->other.Get(), step0.GetComponent<Counter>());
    EXPECT_EQ(step0.GetComponent<Counter>()->count, 1);

    const Holder& holder = *level.GetComponent<Holder>();
    EXPECT_EQ(holder.number, 7);
    EXPECT_EQ(holder.ratio, 0.5f);
    EXPECT_TRUE(holder.flag);
    EXPECT_EQ(holder.text, "hi");
    EXPECT_EQ(holder.kind, Kind::Bulldozer);
    EXPECT_EQ(holder.offset, glm::vec3(1, 0, 0));
    EXPECT_THAT(holder.numbers, ElementsAre(1, 2, 3));
    EXPECT_EQ(holder.step.stepName, "Pour");
    EXPECT_TRUE(holder.step.haveReward);
    // The field's type decides what a reference yields: a Counter, an object or a transform.
    EXPECT_EQ(holder.counter.Get(), step0.GetComponent<Counter>());
    EXPECT_EQ(holder.target.Get(), &level.ChildAt(0));
    EXPECT_EQ(holder.anchor.Get(), &step0.GetTransform());
    ASSERT_EQ(holder.counters.size(), 2u);
    EXPECT_EQ(holder.counters[1].Get(), step1.GetComponent<Counter>());
    ASSERT_TRUE(holder.speed);
    EXPECT_EQ(holder.speed->value, 2.5f);
    EXPECT_EQ(holder.prefab.Name(), "Vehicle");
    EXPECT_EQ(holder.onDone.Count(), 5u);
}

TEST_F(SceneTest, ActionListsCallRegisteredMethodsAndGoOnAfterAFailure)
{
    engine::Scene& scene = Load("Level");
    Holder& holder = *scene.FindRoot("Level")->GetComponent<Holder>();
    Counter& counter = *scene.FindByPath("/Level/Floor0/Step0")->GetComponent<Counter>();
    Counter& other = *scene.FindByPath("/Level/Floor0/Step1")->GetComponent<Counter>();

    // The count starts at 1 from the scene file, so the actions add 5 in total. One of them calls
    // Fail on Step1; its exception is logged with the method and object name, and Invoke still
    // returns normally.
    holder.onDone.Invoke();
    EXPECT_EQ(counter.count, 6);
    EXPECT_EQ(counter.text, "done");
    EXPECT_EQ(other.other.Get(), &counter);
    EXPECT_FALSE(scene.FindByPath("/Level/Floor0")->ActiveSelf());
    EXPECT_THAT(Log().Messages(engine::LogLevel::Error), ElementsAre("Exception in Fail of 'Step1': counter failure"));

    engine::ActionList list;
    // Names are looked up when an action is added: "Add" is registered for Counter and "Launch" is
    // not, so the second call returns false.
    EXPECT_TRUE(list.Add(counter, "Add", { 3, {} }));
    EXPECT_FALSE(list.Add(counter, "Launch"));
    // Destruction is complete only after a frame, which therefore has to run before Invoke can
    // meet a missing target.
    engine::Destroy(counter.GetObject());
    RunFrames(1);
    list.Invoke(); // the target is gone: skipped
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "no registered method 'Launch'"));
}

TEST_F(SceneTest, FaultyDataIsLoggedWhereItIsAndKeepsDefaults)
{
    engine::Scene& scene = Load("BadData");
    engine::Object& bad = *scene.FindRoot("Bad");
    const Holder& holder = *bad.GetComponent<Holder>();
    EXPECT_EQ(holder.number, 0);
    // This is not Holder's default of 0: a good field beside faulty ones is still read.
    EXPECT_EQ(holder.ratio, 1.0f);
    // Element 1 is ill-typed and holds its slot as 0 instead of being dropped.
    EXPECT_THAT(holder.numbers, ElementsAre(1, 0));
    EXPECT_FALSE(holder.counter);
    EXPECT_FALSE(holder.target);
    EXPECT_FALSE(holder.speed);
    EXPECT_FALSE(holder.prefab);
    EXPECT_TRUE(bad.ActiveSelf());
    EXPECT_EQ(bad.ComponentCount(), 2u);

    auto errors = Log().Messages(engine::LogLevel::Error);
    // Each text is looked for as a part of some error, so neither the order nor further errors
    // matter.
    for (const char* expected : { "Scene 'BadData', /Bad: unexpected or ill-typed object property 'active'",
             "unknown component type 'Nope'", "field 'number' of 'Holder': expected a whole number",
             "field 'numbers' of 'Holder': element 1: expected a whole number", "'Holder' has no field 'unknownField'",
             "no object at '/Bad/Missing'", "'/Bad' has no Probe", "Data asset 'Missing' cannot be loaded",
             "Prefab '../Vehicle' cannot be loaded", "'Bad' has no registered method 'Launch'" })
        EXPECT_THAT(errors, testing::Contains(HasSubstr(expected))) << expected;
}

struct FailedLoadCase {
    const char* name;
    const char* path;
    const char* reason;
};

class FailedLoadTest : public SceneTest, public ::testing::WithParamInterface<FailedLoadCase> { };

TEST_P(FailedLoadTest, FailsLoggedAndLoadsNothing)
{
    engine::SceneOperation operation = engine::Scenes().LoadSceneAsync(GetParam().path);
    RunFrames(2);
    EXPECT_TRUE(operation.IsDone());
    EXPECT_TRUE(operation.Failed());
    EXPECT_EQ(engine::Scenes().SceneCount(), 0u);
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Error, "Scene '" + std::string(GetParam().path) + "' cannot be loaded: "));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Paths, FailedLoadTest,
    ::testing::Values(FailedLoadCase { "Unknown", "Nowhere", "no file" },
        FailedLoadCase { "NotJson", "Broken", "not valid JSON" },
        FailedLoadCase { "OutsideTheFolder", "../scenes/Level", "not a valid scene path" },
        FailedLoadCase { "Absolute", "/etc/passwd", "not a valid scene path" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, AdditiveLoadsAndUnloadsKeepTheActiveSceneAndKeptObjects)
{
    Load("Level");
    engine::Scene& menu = Load("Menu");
    EXPECT_THAT(SceneNames(), ElementsAre("Level", "Menu"));
    EXPECT_EQ(engine::Scenes().ActiveScene()->Name(), "Level");
    // Menu is made active so that its unload has to hand that role back to Level.
    EXPECT_TRUE(engine::Scenes().SetActiveScene(menu));
    // Keeper moves out of Menu into the "DontDestroyOnLoad" scene, which is why it outlives the
    // unload. That scene does not show up in SceneNames.
    engine::DontDestroyOnLoad(*menu.FindRoot("Keeper"));
    RunFrames(1);
    Journal().clear();

    engine::SceneOperation unload = engine::Scenes().UnloadSceneAsync("Menu");
    // Like a load, an unload takes two frames. Menu's object still gets its full updates in both,
    // and OnDisable and OnDestroy follow the second frame's LateUpdate.
    RunFrames(1);
    EXPECT_EQ(unload.Progress(), 0.5f);
    EXPECT_THAT(EntriesOf("Menu"), ElementsAre("Menu.FixedUpdate", "Menu.Update", "Menu.LateUpdate"));
    RunFrames(1);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_FALSE(unload.Failed());
    EXPECT_THAT(EntriesOf("Menu"),
        ElementsAre("Menu.FixedUpdate", "Menu.Update", "Menu.LateUpdate", "Menu.FixedUpdate", "Menu.Update",
            "Menu.LateUpdate", "Menu.OnDisable", "Menu.OnDestroy"));
    EXPECT_THAT(SceneNames(), ElementsAre("Level"));
    EXPECT_EQ(engine::Scenes().ActiveScene()->Name(), "Level");

    engine::Object* keeper = engine::Scenes().FindObject("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->GetScene().Name(), "DontDestroyOnLoad");
    RunFrames(1);
    EXPECT_EQ(EntriesOf("Keeper").back(), "Keeper.LateUpdate");

    // An unload that cannot begin is done and failed at once, without a frame.
    engine::SceneOperation again = engine::Scenes().UnloadSceneAsync("Menu");
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.Failed());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Scene 'Menu' cannot be unloaded: it is not loaded"));
}

TEST_F(SceneTest, AnAssetFileThatIsNotOneObjectIsLoggedAndLeftOut)
{
    EXPECT_EQ(engine::Assets().Get("NotAnObject"), nullptr);
    EXPECT_TRUE(
        Log().Contains(engine::LogLevel::Error, "Data asset 'NotAnObject' cannot be loaded: it is not one object"));
}

TEST_F(SceneTest, InstantiatedPrefabIsAwakeAtOnceAndPointsIntoItself)
{
    engine::Object& parent = Make("Garage");
    engine::Prefab vehicle = engine::Assets().GetPrefab("Vehicle");
    // No frame is run before the journal is read, so Awake and OnEnable must happen inside
    // Instantiate; Start is absent for the same reason.
    engine::Object* first = engine::Instantiate(vehicle, &parent.GetTransform());
    engine::Object* second = engine::Instantiate(vehicle);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_THAT(Journal(), ElementsAre("Vehicle.Awake", "Vehicle.OnEnable", "Vehicle.Awake", "Vehicle.OnEnable"));
    EXPECT_EQ(first->Parent(), &parent);
    EXPECT_EQ(second->Parent(), nullptr);
    EXPECT_EQ(&second->GetScene(), &TestScene());
    Counter& counter = *first->GetComponent<Counter>();
    EXPECT_EQ(counter.count, 3);
    // The inner reference is resolved within the instance: the first vehicle's Counter points to
    // the first vehicle's own child, not to the second's.
    EXPECT_EQ(counter.other.Get(), first->ChildAt(0).GetComponent<Counter>());
    EXPECT_NE(counter.other.Get(), second->ChildAt(0).GetComponent<Counter>());

    EXPECT_EQ(engine::Instantiate(engine::Assets().GetPrefab("Missing")), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Prefab 'Missing' cannot be loaded"));
}

TEST_F(SceneTest, APrefabPlacedInASceneTakesTheObjectsNameAndAdditionsAndPointsIntoThatPlace)
{
    engine::Scene& scene = Load("Placed");
    engine::Object* truck = scene.FindByPath("/Yard/Truck");
    engine::Object* van = scene.FindByPath("/Yard/Van");
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(van, nullptr);
    EXPECT_EQ(truck->GetTransform().LocalPosition(), glm::vec3(5, 0, 0));
    std::vector<Counter*> counters = truck->GetComponents<Counter>();
    ASSERT_EQ(counters.size(), 2u) << "the prefab's components, then the placed object's";
    engine::Object* seat = scene.FindByPath("/Yard/Truck/Seat");
    ASSERT_NE(seat, nullptr);
    // The counts tell the two components apart: 3 comes from the prefab, 9 from the placed object.
    // Both references lead to the Seat of this truck.
    EXPECT_EQ(counters[0]->count, 3);
    EXPECT_EQ(counters[0]->other.Get(), seat->GetComponent<Counter>());
    EXPECT_EQ(counters[1]->count, 9);
    EXPECT_EQ(counters[1]->other.Get(), seat->GetComponent<Counter>());
    engine::Object* trailer = scene.FindByPath("/Yard/Truck/Trailer");
    ASSERT_NE(trailer, nullptr);
    // With two Counters on Truck, this reference yields the first of them, the prefab's own.
    EXPECT_EQ(trailer->GetComponent<Counter>()->other.Get(), counters[0]);
    // Van is a second placement with its own Seat, so its reference must not lead into Truck.
    EXPECT_EQ(van->GetComponent<Counter>()->other.Get(), scene.FindByPath("/Yard/Van/Seat")->GetComponent<Counter>());
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneTest, APrefabWhoseRootPlacesAnotherLaysItsPropertiesOverThatOnesAndAddsToItsLists)
{
    auto add = [](std::string name, std::string_view text) {
        engine::Assets().AddPrefab(std::move(name), engine::ContentJsonReader::Parse(text).value());
    };
    add("Base", R"({"name": "Base", "tag": "Base", "layer": 1,
        "components": [{"type": "Counter", "count": 1}], "children": [{"name": "Wheel"}]})");
    add("Middle", R"({"name": "Middle", "prefab": "Base", "layer": 3,
        "components": [{"type": "Counter", "count": 2}], "children": [{"name": "Seat"}]})");
    add("Bare", R"({"name": "Bare", "prefab": "Middle", "components": {"type": "Counter"}, "children": 5})");
    add("Unnamed", R"({"prefab": 7, "tag": "Player"})");

    engine::Object* middle = engine::Instantiate(engine::Assets().GetPrefab("Middle"));
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->Name(), "Middle");
    EXPECT_EQ(middle->Tag(), "Base");
    EXPECT_EQ(middle->Layer(), 3);
    std::vector<int> counts;
    for (Counter* counter : middle->GetComponents<Counter>())
        counts.push_back(counter->count);
    EXPECT_THAT(counts, ElementsAre(1, 2));
    ASSERT_EQ(middle->ChildCount(), 2u);
    EXPECT_EQ(middle->ChildAt(0).Name(), "Wheel");
    EXPECT_EQ(middle->ChildAt(1).Name(), "Seat");
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);

    // A list that is not an array replaces those below it, and is refused.
    engine::Object* bare = engine::Instantiate(engine::Assets().GetPrefab("Bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Name(), "Bare");
    EXPECT_TRUE(bare->GetComponents<Counter>().empty());
    EXPECT_EQ(bare->ChildCount(), 0u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "\"components\" must be an array"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "\"children\" must be an array"));

    engine::Object* unnamed = engine::Instantiate(engine::Assets().GetPrefab("Unnamed"));
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->Name(), "Object");
    EXPECT_EQ(unnamed->Tag(), "Player");
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "\"prefab\" must name a prefab"));
}

TEST_F(SceneTest, InstantiatedObjectCopiesRegisteredFieldsAndRepointsInnerReferences)
{
    engine::Object& outside = Make("Outside");
    Counter& outer = outside.AddComponent<Counter>();
    engine::Object& original = Make("Original");
    original.SetTag("Player");
    original.GetTransform().SetLocalPosition({ 4, 0, 0 });
    engine::Object& child = Make("Child", &original);
    Counter& inner = child.AddComponent<Counter>();
    Holder& holder = original.AddComponent<Holder>();
    holder.number = 9;
    holder.counter = &inner;
    // One reference into the copied tree and one out of it: the copy must repoint the first to its
    // own child and leave the second on `outer`.
    holder.counters = { &inner, &outer };
    holder.onDone.Add(inner, "Add", { 1, {} });
    Probe& probe = original.AddComponent<Probe>();
    probe.label = "Copied";
    probe.SetEnabled(false);
    Journal().clear();

    engine::Object* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Tag(), "Player");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(4, 0, 0));
    const Holder& copied = *copy->GetComponent<Holder>();
    Counter* copiedInner = copy->ChildAt(0).GetComponent<Counter>();
    EXPECT_EQ(copied.number, 9);
    EXPECT_EQ(copied.counter.Get(), copiedInner);
    EXPECT_EQ(copied.counters[0].Get(), copiedInner);
    EXPECT_EQ(copied.counters[1].Get(), &outer);
    // The action's target is repointed too: Add(1) takes the copied child's Counter from 0 to 1
    // and leaves the original at 0.
    copied.onDone.Invoke();
    EXPECT_EQ(copiedInner->count, 1);
    EXPECT_EQ(inner.count, 0);
    EXPECT_EQ(copy->GetComponent<Probe>()->label, "Copied");
    EXPECT_FALSE(copy->GetComponent<Probe>()->Enabled());
    // The label is copied before Awake, or the entry would carry the object's name. The disabled
    // probe gets Awake but no OnEnable.
    EXPECT_THAT(Journal(), ElementsAre("Copied.Awake"));
}

TEST_F(SceneTest, DataAssetsLoadOnceAndMayNameEachOther)
{
    Speed* fast = engine::Assets().Get<Speed>("Fast");
    ASSERT_NE(fast, nullptr);
    ASSERT_TRUE(fast->next);
    EXPECT_EQ(fast->next->value, 0.5f);
    // The two assets point at each other, so reading every reference afresh would go on without
    // end. Getting the same pointer back shows that there is one instance per name.
    EXPECT_EQ(fast->next->next.Get(), fast);
    EXPECT_TRUE(fast->loaded);
    EXPECT_EQ(engine::Assets().Get("Fast"), fast);
    EXPECT_EQ(engine::Assets().Get("../assets/Fast"), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "not a valid asset name"));
}

TEST_F(SceneTest, TraceWritesOneLinePerSceneAndObjectEvent)
{
    std::ostringstream out;
    Engine().GetTrace().SetOutput(&out);
    // After this the frame number is 1. The destruction takes hold in frame 2, Load ends in frame
    // 3, and the unload ends in frame 5, two frames after it was asked for; the custom line shares
    // frame 5.
    RunFrames(1);
    engine::Object& made = engine::Scenes().CreateObject("Made");
    engine::Destroy(made);
    Load("Menu");
    engine::Scenes().UnloadSceneAsync("Menu");
    RunFrames(2);
    engine::Trace::Emit("custom", { { "value", 1 } });
    // The objects that come and go with Menu get no lines of their own; the scene's line stands
    // for them.
    EXPECT_EQ(out.str(),
        "{\"frame\":1,\"kind\":\"object_created\",\"name\":\"Made\",\"scene\":\"Untitled\"}\n"
        "{\"frame\":2,\"kind\":\"object_destroyed\",\"name\":\"Made\",\"scene\":\"Untitled\"}\n"
        "{\"frame\":3,\"kind\":\"scene_loaded\",\"scene\":\"Menu\"}\n"
        "{\"frame\":5,\"kind\":\"scene_unloaded\",\"scene\":\"Menu\"}\n"
        "{\"frame\":5,\"kind\":\"custom\",\"value\":1}\n");
}

} // namespace
} // namespace enginetest
