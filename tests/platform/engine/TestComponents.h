/*
 * Supplies the components, data types and fixture that the engine tests share. Probe's hooks write
 * to one journal, which tests compare with an expected order. RegisterTestTypes ties C++ members
 * to the names used in scene and asset files; EngineTest::SetUp calls it before a test body can
 * load anything, then empties the journal. Members left unregistered, such as Counter's `text`,
 * are not filled from those files.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/loop/Engine.h"
#include "tests/support/EngineFixture.h"

namespace enginetest {

// What the probes saw, in order: "<label>.<Hook>".
inline std::vector<std::string>& Journal()
{
    // A static local of an inline function is one object for the whole program, whichever source
    // file calls it. It outlives a single test, hence the clearing in EngineTest's SetUp.
    static std::vector<std::string> journal;
    return journal;
}

inline void Note(const std::string& entry)
{
    Journal().push_back(entry);
}

// Records every life-cycle hook; `onUpdate` lets a test act inside the update phase.
class Probe : public engine::Behaviour {
public:
    std::string label;
    std::function<void(Probe&)> onUpdate;
    bool throwInUpdate = false;

    // Evaluated at each hook, so entries change their prefix if `label` is set midway.
    std::string Label() const { return label.empty() ? GetObject().Name() : label; }

protected:
    void Awake() override { Note(Label() + ".Awake"); }
    void OnEnable() override { Note(Label() + ".OnEnable"); }
    void Start() override { Note(Label() + ".Start"); }
    void FixedUpdate() override { Note(Label() + ".FixedUpdate"); }
    void Update() override
    {
        // Noted before the throw, so a failing update still leaves its entry. With `throwInUpdate`
        // set, `onUpdate` is not reached.
        Note(Label() + ".Update");
        if (throwInUpdate) throw std::runtime_error("probe failure");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note(Label() + ".LateUpdate"); }
    void OnDisable() override { Note(Label() + ".OnDisable"); }
    void OnDestroy() override { Note(Label() + ".OnDestroy"); }
    void OnTransformParentChanged() override { Note(Label() + ".OnTransformParentChanged"); }
    void OnApplicationPause(bool paused) override { Note(Label() + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool focused) override { Note(Label() + (focused ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { Note(Label() + ".Quit"); }
};

// Overrides no per-frame hook.
class Quiet : public engine::Behaviour { };

// An interface outside the engine's class tree. As Counter's second base it sits at another
// address than the Behaviour part, so pointers between the two must be converted by a proper cast.
class Named {
public:
    virtual ~Named() = default;
    virtual std::string Title() const = 0;
};

// A target for action lists: its methods take an int, nothing, a string or a Counter pointer, and
// Fail throws on every call.
class Counter : public engine::Behaviour, public Named {
public:
    int count = 0;
    std::string text;
    engine::Ref<Counter> other;

    void Add(int amount) { count += amount; }
    void Reset() { count = 0; }
    void SetText(std::string value) { text = std::move(value); }
    void Fail() { throw std::runtime_error("counter failure"); }
    void Adopt(Counter* counter) { other = counter; }
    std::string Title() const override { return "counter " + GetObject().Name(); }
};

// The value 1 is left out, so value and position differ: Bulldozer is second in the list but has
// the value 2.
enum class Kind { None = 0, Bulldozer = 2 };

struct StepRecord {
    std::string stepName;
    bool haveReward = false;
};

// `next` lets assets refer to one another, even in a circle. `loaded` is not registered, so
// finding it true shows that OnLoaded was called.
class Speed : public engine::DataAsset {
public:
    float value = 0.0f;
    engine::Ref<Speed> next;
    bool loaded = false;

    void OnLoaded() override { loaded = true; }
};

// A field of every kind the data can hold.
class Holder : public engine::Component {
public:
    int number = 0;
    float ratio = 0.0f;
    bool flag = false;
    std::string text;
    Kind kind = Kind::None;
    glm::vec3 offset { 0.0f };
    std::vector<int> numbers;
    StepRecord step;
    engine::Ref<Counter> counter;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Transform> anchor;
    std::vector<engine::Ref<Counter>> counters;
    engine::Ref<Speed> speed;
    engine::Prefab prefab;
    engine::ActionList onDone;
};

// The strings are the names that data files and error messages use, so changing one breaks the
// files that mention it. A new member of Holder needs a line here before data can fill it.
inline void RegisterTestTypes(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Probe>("Probe").Field("label", &Probe::label);
    registry.AddComponent<Counter>("Counter")
        .Field("count", &Counter::count)
        .Field("other", &Counter::other)
        .Method<&Counter::Add>("Add")
        .Method<&Counter::Reset>("Reset")
        .Method<&Counter::SetText>("SetText")
        .Method<&Counter::Fail>("Fail")
        .Method<&Counter::Adopt>("Adopt");
    registry.AddRecord<StepRecord>("StepRecord")
        .Field("stepName", &StepRecord::stepName)
        .Field("haveReward", &StepRecord::haveReward);
    registry.AddAsset<Speed>("Speed").Field("value", &Speed::value).Field("next", &Speed::next);
    registry.AddComponent<Holder>("Holder")
        .Field("number", &Holder::number)
        .Field("ratio", &Holder::ratio)
        .Field("flag", &Holder::flag)
        .Field("text", &Holder::text)
        .Field("kind", &Holder::kind)
        .Field("offset", &Holder::offset)
        .Field("numbers", &Holder::numbers)
        .Field("step", &Holder::step)
        .Field("counter", &Holder::counter)
        .Field("target", &Holder::target)
        .Field("anchor", &Holder::anchor)
        .Field("counters", &Holder::counters)
        .Field("speed", &Holder::speed)
        .Field("prefab", &Holder::prefab)
        .Field("onDone", &Holder::onDone);
}

// The engine tests' fixture: content from this folder, the test types registered, the
// journal emptied.
class EngineTest : public support::EngineFixture {
protected:
    std::filesystem::path ContentDir() const override { return "tests/platform/engine"; }

    void SetUp() override
    {
        // The base comes first, as the lines below use Engine().
        support::EngineFixture::SetUp();
        RegisterTestTypes(Engine().GetRegistry());
        // One fixed step a frame keeps the expected hook sequences short.
        Engine().GetClock().SetFixedDeltaTime(1.0f / 60.0f);
        Journal().clear();
    }

    // Without a parent the object becomes a root of TestScene.
    engine::Object& Make(std::string name, engine::Object* parent = nullptr)
    {
        return parent ? TestScene().CreateObject(std::move(name), &parent->GetTransform())
                      : TestScene().CreateObject(std::move(name));
    }

    Probe& MakeProbe(std::string name, engine::Object* parent = nullptr)
    {
        return Make(std::move(name), parent).AddComponent<Probe>();
    }

    // The journal entries that start with `label` + ".".
    static std::vector<std::string> EntriesOf(const std::string& label)
    {
        std::vector<std::string> found;
        // rfind at position 0 tests the start alone, and the dot keeps "Step1" from matching
        // "Step10.Awake".
        for (const auto& entry : Journal())
            if (entry.rfind(label + ".", 0) == 0) found.push_back(entry);
        return found;
    }
};

} // namespace enginetest
