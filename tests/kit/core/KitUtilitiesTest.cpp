/*
 * Tests three independent groups of kit helpers: named proxy components that live under a common
 * parent object, the choice of a font that can show a text, and small collection functions. The
 * proxy test needs the engine fixture because removed objects disappear with the next frame. The
 * font test reads the warning through `LogCapture`, and the collection test uses a seeded
 * generator but checks properties that hold for any seed.
 */
#include "KitTestSupport.h"

#include "kit/core/utility/ExtensionMethods.h"
#include "kit/core/utility/FontUtility.h"
#include "kit/core/utility/NativeProxyUtility.h"
#include "tests/support/EngineFixture.h"

namespace kit_test {
namespace {

using Tavelund::ExtensionMethods;
using Tavelund::Logging::Severity;
using Tavelund::Native::NativeProxyUtility;
using Tavelund::Utility::Font;
using Tavelund::Utility::FontUtility;

class Receiver : public engine::Behaviour { };

using NativeProxyTest = support::EngineFixture;

TEST_F(NativeProxyTest, SameNameGivesTheSameProxyUntilRemoved)
{
    TestScene();
    Receiver& first = NativeProxyUtility::GetOrAddNativeProxy<Receiver>("core_receiver");
    // Taken before the removal, because the plain reference must not be used once the object is
    // gone.
    engine::Ref<Receiver> firstRef(first);
    EXPECT_EQ(&NativeProxyUtility::GetOrAddNativeProxy<Receiver>("core_receiver"), &first);
    EXPECT_EQ(first.GetObject().Name(), "core_receiver");
    EXPECT_EQ(first.GetObject().Parent(), &NativeProxyUtility::NativeProxyParent());
    EXPECT_EQ(NativeProxyUtility::NativeProxyParent().Name(), "NativeProxyParent");

    EXPECT_TRUE(NativeProxyUtility::RemoveNativeProxy<Receiver>("core_receiver"));
    EXPECT_FALSE(NativeProxyUtility::RemoveNativeProxy<Receiver>("core_receiver"));
    EXPECT_EQ(NativeProxyUtility::GetNativeProxy<Receiver>("core_receiver"), nullptr);
    // The lookup by name fails right after the removal, but the check that the object itself has
    // gone comes after one frame.
    RunFrames(1);
    EXPECT_FALSE(firstRef);
    Receiver& second = NativeProxyUtility::GetOrAddNativeProxy<Receiver>("core_receiver");
    EXPECT_EQ(NativeProxyUtility::GetNativeProxy<Receiver>("core_receiver"), &second);
}

TEST(FontUtilityTest, MissingCharactersFallBackToTheDefaultFont)
{
    LogCapture log;
    // The font claims the characters below U+0250. That covers é and the tab but not the
    // typographic apostrophe U+2019, so the first check also shows that this apostrophe does not
    // force a fallback.
    auto latin = std::make_shared<Font>("Latin", [](char32_t c) { return c < 0x250; });
    EXPECT_EQ(FontUtility::ValidateText(latin, "Caf\u00e9\ttime\u2019s"), latin);
    // U+05D0 is 1488 in decimal, the number the warning quotes, and lies above the font's limit.
    auto chosen = FontUtility::ValidateText(latin, "ab\u05D0");
    EXPECT_EQ(chosen, FontUtility::DefaultFont());
    EXPECT_EQ(chosen->Name(), "Arial.ttf");
    EXPECT_TRUE(log.Contains(Severity::Warning, "Unsupported character \u05D0 (1488) in text \"ab\u05D0\""));
}

TEST(ExtensionMethodsTest, CollectionHelpers)
{
    // `DistinctBy` keeps the first item per key: 1, 3, 2, 5, 4 have the keys 1, 1, 0, 1, 0, which
    // leaves 1 and 2. `Last` is checked before `Swap`, which moves the 5 to the front.
    std::vector<int> items { 1, 2, 3, 4, 5 };
    EXPECT_EQ(ExtensionMethods::DistinctBy(std::vector { 1, 3, 2, 5, 4 }, [](int v) { return v % 2; }),
        (std::vector { 1, 2 }));
    EXPECT_EQ(ExtensionMethods::Last(items), 5);
    base::Random random(7);
    auto shuffled = items;
    ExtensionMethods::Shuffle(shuffled, random);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
    int picked = ExtensionMethods::PickRandom(items, random);
    EXPECT_GE(picked, 1);
    EXPECT_LE(picked, 5);
    ExtensionMethods::Swap(items, 0, 4);
    EXPECT_EQ(items.front(), 5);
}

} // namespace
} // namespace kit_test
