/*
 * Fills a property tree with 300 members, removes every third one and adds half of those again,
 * then checks lookup by key and the order of the member list. Both views must agree after the
 * changes, since a stale position would return the wrong member or none.
 */
#include "kit/core/json/PropertyTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tavelund::Data::PropertyTree;

// Large trees find their members through an index that must follow every add and remove.
TEST(PropertyTreeTest, ALargeTreeKeepsItsOrderAndLookupsThroughRemovesAndReAdds)
{
    PropertyTree tree;
    constexpr int count = 300;
    for (int i = 0; i < count; ++i)
        tree.AddProperty("k" + std::to_string(i), std::to_string(i));
    // Removes the 100 multiples of 3. The next loop adds the 50 multiples of 6 again, which leaves
    // 250 members.
    for (int i = 0; i < count; i += 3)
        EXPECT_TRUE(tree.RemoveProperty("k" + std::to_string(i)));
    for (int i = 0; i < count; i += 6)
        tree.AddProperty("k" + std::to_string(i), "again");

    for (int i = 0; i < count; ++i) {
        std::string key = "k" + std::to_string(i);
        auto property = tree.GetProperty(key);
        // Multiples of 6 are also multiples of 3, so they must be tested first: k6 holds "again",
        // k3 is absent and k4 still holds "4".
        if (i % 6 == 0) {
            ASSERT_TRUE(property) << key;
            EXPECT_EQ(property->Value(), "again");
        } else if (i % 3 == 0) {
            EXPECT_FALSE(property) << key;
        } else {
            ASSERT_TRUE(property) << key;
            EXPECT_EQ(property->Value(), std::to_string(i));
        }
    }
    // Survivors keep their order; re-added keys come last.
    const auto& members = tree.Properties();
    EXPECT_EQ(members.front().first, "k1");
    // 300 - 100 - 1 = 199 is the index of the last survivor, k299. The re-added keys follow and
    // end with k294.
    EXPECT_EQ(members[count - count / 3 - 1].first, "k299");
    EXPECT_EQ(members.back().first, "k294");
}

} // namespace
