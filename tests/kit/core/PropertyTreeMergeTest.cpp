/*
 * Tests how one property tree is merged into another, and how a tree is assembled from a source
 * and two trees to check against. The trees are parsed from JSON and the results compared as JSON
 * text, so member order and the kind of each value count as well as the contents. Further checks
 * compare pointers, to show which objects are kept or shared, and observe the events a merge
 * raises.
 */
#include "KitTestSupport.h"

#include "kit/core/config/ConfigTools.h"
#include "kit/core/json/JsonParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tavelund;
using Data::ConfigTools;
using Data::PropertyTree;
using Serialization::Json::JsonParser;

std::shared_ptr<PropertyTree> Tree(std::string_view json)
{
    return JsonParser::ParseJsonToPropertyTree(json);
}
std::string Text(const PropertyTree& tree)
{
    return JsonParser::GetJsonFromPropertyTree(tree);
}

TEST(PropertyTreeMergeTest, MergesSubtreesInPlaceAndAddsWhatIsNew)
{
    auto target = Tree(R"({"a":{"x":"1","y":"1"},"c":"3"})");
    auto subtree = target->GetPropertyTree("a");
    target->Update(*Tree(R"({"a":{"x":"2","z":"9"},"c":{"d":"4"},"e":"5"})"));
    // The plain properties are written before the subtrees, so the new `e` comes first. `c` was a
    // property and is now a subtree.
    EXPECT_EQ(Text(*target), R"({"e":"5","a":{"x":"2","y":"1","z":"9"},"c":{"d":"4"}})");
    // The subtree object stays the same, so a pointer obtained before the merge sees the new
    // values.
    EXPECT_EQ(target->GetPropertyTree("a"), subtree);
}

TEST(PropertyTreeMergeTest, RaisesPropertyEventsAfterTheWholeMergeWithThePreviousValue)
{
    auto target = Tree(R"({"x":"1","y":"1"})");
    std::vector<std::string> seen;
    auto x = target->GetProperty("x");
    x->ValueChangedFrom += base::Delegate<void(const std::string&, const std::string&)>::From(
        [&](const std::string& now, const std::string& before) {
            // Reads `y` while the event of `x` is being handled. The result "1->2 y=2" shows that
            // `y` was already merged; an event raised midway would have seen y=1.
            seen.push_back(before + "->" + now + " y=" + target->GetProperty("y")->Value());
        });
    int objectChanged = 0;
    target->ObjectChanged += base::Delegate<void()>::From([&] { ++objectChanged; });
    target->Update(*Tree(R"({"x":"2","y":"2","w":"new"})"));
    EXPECT_EQ(seen, std::vector<std::string> { "1->2 y=2" });
    // One notification covers the two changed properties and the added one.
    EXPECT_EQ(objectChanged, 1);
}

TEST(PropertyTreeMergeTest, MergedValuesTakeThePatchsKindSoTheTreeStillWritesAsJson)
{
    auto target = Tree(R"({"n":1,"b":true,"z":null,"s":"x","same":"1"})");
    // If `n` kept its number kind, hello world would be written without quotes and could not be
    // parsed again. For `same` the text "1" stays equal and just the kind changes, which must not
    // be skipped as no change.
    target->Update(*Tree(R"({"n":"hello world","b":"yes","z":"","s":2.5,"same":1})"));
    const std::string expected = R"({"n":"hello world","b":"yes","z":"","s":2.5,"same":1})";
    EXPECT_EQ(Text(*target), expected);
    EXPECT_EQ(Text(*Tree(Text(*target))), expected);
}

TEST(PropertyTreeMergeTest, OnlyNullTurnsASubtreeIntoAProperty)
{
    kit_test::LogCapture log;
    auto target = Tree(R"({"a":{"x":"1"},"b":{"y":"1"}})");
    // Null replaces the subtree `a` with a property whose value is the text "null". The text for
    // `b` is refused: the subtree stays and a warning is logged.
    target->Update(*Tree(R"({"a":null,"b":"text"})"));
    EXPECT_FALSE(target->ContainsPropertyTreeKey("a"));
    EXPECT_EQ(target->GetProperty("a")->Value(), "null");
    EXPECT_TRUE(target->ContainsPropertyTreeKey("b"));
    EXPECT_TRUE(log.Contains(Logging::Severity::Warning,
        "The change from PropertyTree to Property is not supported for values other than 'null'!"));
}

TEST(PropertyTreeMergeTest, ThreeWayMergeTakesTheFirstCheckThatHoldsAKey)
{
    auto source = Tree(R"({"p":"s","q":"s","r":"s","t":{"u":"s"},"v":{"w":"s"}})");
    auto first = Tree(R"({"p":"first","t":{"u":"first"}})");
    auto second = Tree(R"({"p":"second","q":"second"})");
    auto merged = ConfigTools::ThreeWayMerge(*source, first.get(), second.get());
    // The source contributes keys but no values. `p` is in both checks and takes the first, `q` is
    // in the second alone, and `r` and `v` are in neither and become null, even though `v` was a
    // subtree.
    EXPECT_EQ(Text(*merged), R"({"v":null,"p":"first","q":"second","r":null,"t":{"u":"first"}})");
    // The property object is shared with `first` and not copied, so changing its value through one
    // tree shows in the other.
    EXPECT_EQ(merged->GetProperty("p"), first->GetProperty("p"));
}

} // namespace
