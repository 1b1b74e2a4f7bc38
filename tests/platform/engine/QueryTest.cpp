/*
 * Looks components up by walking down and up the object tree, by interface type, across loaded
 * scenes, and objects by tag or layer. One small tree is built before each test, and many results
 * are turned into lists of owner names, so that order counts as much as membership. Whether
 * inactive objects are asked for changes the expected lists. A separate object with mixed
 * component types holds typed queries against plain dynamic_cast.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/TestComponents.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Root(Counter) > [A(Counter) > [A1(Counter)], Hidden(inactive, Counter) > [H1(Counter)]]
class QueryTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = &Make("Root");
        Add(*root);
        engine::Object& a = Make("A", root);
        Add(a);
        Add(Make("A1", &a));
        // Created after A, so Hidden is ChildAt(1) and A is ChildAt(0). The tests rely on these
        // positions.
        engine::Object& hidden = Make("Hidden", root);
        Add(hidden);
        Add(Make("H1", &hidden));
        // Only Hidden is switched off. H1 has to drop out of the default queries through its
        // parent alone.
        hidden.SetActive(false);
    }

    static void Add(engine::Object& object) { object.AddComponent<Counter>(); }

    // T may be an interface without GetObject, so each pointer is cast across to engine::Component
    // first. Every entry must therefore be non-null and belong to a real component.
    template<class T> static std::vector<std::string> Owners(const std::vector<T*>& found)
    {
        std::vector<std::string> names;
        for (T* component : found)
            names.push_back(dynamic_cast<engine::Component*>(component)->GetObject().Name());
        return names;
    }

    engine::Object* root = nullptr;
};

TEST_F(QueryTest, ChildrenInHierarchyOrderWithOrWithoutInactiveOnes)
{
    // Depth first with the parent before its children: A1 comes before Hidden, its parent's
    // sibling.
    EXPECT_THAT(Owners(root->GetComponentsInChildren<Counter>()), ElementsAre("Root", "A", "A1"));
    EXPECT_THAT(Owners(root->GetComponentsInChildren<Counter>(true)), ElementsAre("Root", "A", "A1", "Hidden", "H1"));
    engine::Object& hidden = root->ChildAt(1);
    // The object a query starts from gets no exemption. Hidden is inactive itself, so its own
    // Counter is found only with true.
    EXPECT_EQ(hidden.GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(&hidden.GetComponentInChildren<Counter>(true)->GetObject(), &hidden);
}

TEST_F(QueryTest, ParentsFromSelfUpwards)
{
    engine::Object& h1 = root->ChildAt(1).ChildAt(0);
    // H1 and Hidden are both passed over as inactive, which leaves Root as the nearest match.
    EXPECT_EQ(h1.GetComponentInParent<Counter>(), &*root->GetComponent<Counter>());
    EXPECT_EQ(&h1.GetComponentInParent<Counter>(true)->GetObject(), &h1);
    EXPECT_EQ(h1.GetComponentInParent<Probe>(true), nullptr);
}

TEST_F(QueryTest, InterfacesAreFoundByTheirType)
{
    EXPECT_THAT(Owners(root->GetComponentsInChildren<Named>()), ElementsAre("Root", "A", "A1"));
    EXPECT_EQ(root->GetComponent<Named>()->Title(), "counter Root");
    // Taken while the component is alive. It must read as false once the object is destroyed and a
    // frame has run.
    engine::Ref<Named> named(root->GetComponent<Named>());
    engine::Destroy(*root);
    RunFrames(1);
    EXPECT_FALSE(named);
}

// The interface before the component base puts it at a different place in the object.
class TitledFirst : public Named, public Probe {
public:
    std::string Title() const override { return "titled " + GetObject().Name(); }
};
// Adds nothing, yet is a type of its own: a query for TitledFirst must return this one too, after
// the plain TitledFirst.
class TitledFirstSpecial final : public TitledFirst { };

// Each query answers as dynamic_cast does, for types the query meets for the first time and
// again once it has learnt them.
TEST_F(QueryTest, QueriesAnswerAsADynamicCastForEveryTypeAndQuery)
{
    engine::Object& mixed = Make("Mixed");
    mixed.AddComponent<TitledFirst>();
    mixed.AddComponent<Quiet>();
    mixed.AddComponent<Counter>();
    mixed.AddComponent<TitledFirstSpecial>();
    mixed.AddComponent<Probe>();
    // The reference answer: cast every component in stored order and keep those that succeed.
    auto expected = [&]<class T>(T*) {
        std::vector<T*> found;
        for (size_t i = 0; i < mixed.ComponentCount(); ++i)
            if (T* cast = dynamic_cast<T*>(&mixed.ComponentAt(i))) found.push_back(cast);
        return found;
    };
    // The tag is a null pointer that only carries T into the lambda and is never dereferenced.
    auto check = [&]<class T>(T* tag, const char* query) {
        SCOPED_TRACE(query);
        std::vector<T*> want = expected(tag);
        EXPECT_EQ(mixed.GetComponents<T>(), want);
        EXPECT_EQ(mixed.GetComponent<T>(), want.empty() ? nullptr : want.front());
    };
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        check(static_cast<Named*>(nullptr), "Named");
        check(static_cast<Probe*>(nullptr), "Probe");
        check(static_cast<TitledFirst*>(nullptr), "TitledFirst");
        check(static_cast<TitledFirstSpecial*>(nullptr), "TitledFirstSpecial");
        check(static_cast<Counter*>(nullptr), "Counter");
        check(static_cast<engine::Behaviour*>(nullptr), "Behaviour");
        check(static_cast<engine::Transform*>(nullptr), "Transform");
        check(static_cast<engine::Component*>(nullptr), "Component");
    }
    // TitledFirst was added before Counter, so it answers first. Calling through the interface
    // also shows that the pointer was adjusted to the Named part.
    EXPECT_EQ(mixed.GetComponent<Named>()->Title(), "titled Mixed");
}

TEST_F(QueryTest, EveryComponentOfATypeInAllLoadedScenesKeptOnesLast)
{
    engine::Object& kept = engine::Scenes().CreateObject("Kept");
    Add(kept);
    // Kept was created before Elsewhere but has to be listed after it.
    engine::DontDestroyOnLoad(kept);
    engine::Scene& other = engine::Scenes().CreateScene("Other");
    Add(other.CreateObject("Elsewhere"));
    EXPECT_THAT(Owners(engine::Scenes().FindAll<Counter>()), ElementsAre("Root", "A", "A1", "Elsewhere", "Kept"));
    // Five from the fixture's tree, plus Elsewhere and Kept.
    EXPECT_EQ(engine::Scenes().FindAll<Counter>(true).size(), 7u);
    EXPECT_EQ(&engine::Scenes().FindFirst<Counter>()->GetObject(), root);
    EXPECT_THAT(engine::Scenes().FindAll<Probe>(true), IsEmpty());
}

TEST_F(QueryTest, TagsAndLayersByNameAndNumber)
{
    engine::LayerTable& layers = Engine().GetLayers();
    layers.Define(8, "Ground");
    root->SetTag("Player");
    root->ChildAt(0).SetTag("Player");
    // Three objects now carry the tag, but Hidden is inactive, so the search below counts two.
    root->ChildAt(1).SetTag("Player");
    root->SetLayer(layers.NameToLayer("Ground"));

    EXPECT_EQ(engine::Scenes().FindWithTag("Player").size(), 2u);
    EXPECT_TRUE(root->CompareTag("Player"));
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(layers.LayerToName(0), "Default");
    EXPECT_EQ(layers.NameToLayer("Water"), -1);
    EXPECT_TRUE(engine::LayerTable::InMask(layers.Mask({ "Ground", "Default" }), 8));
    EXPECT_FALSE(engine::LayerTable::InMask(layers.Mask({ "Default" }), 8));

    // An out-of-range number is refused with an error, and the object stays on layer 8.
    root->SetLayer(40);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "Layer 40"));
}

} // namespace
} // namespace enginetest
